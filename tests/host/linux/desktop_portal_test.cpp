// Which file chooser the program picks: it asks the session bus for the XDG desktop portal's
// file chooser, here answered by a small portal of the test's own on a private session bus
// (dbus-run-session), or by nobody.
#include "desktop_session.h"

#include <dbus/dbus.h>
#include <gtest/gtest.h>
#include <QByteArray>
#include <QElapsedTimer>

#include <atomic>
#include <thread>

namespace {

// Owns org.freedesktop.portal.Desktop and answers the file chooser's version, as
// xdg-desktop-portal does, while it lives. A version of 0 answers with an error instead, as a
// portal without a file chooser does.
class StandInPortal {
public:
    explicit StandInPortal(dbus_uint32_t version) : _version(version) {
        _bus = dbus_bus_get_private(DBUS_BUS_SESSION, nullptr);
        EXPECT_NE(_bus, nullptr);
        if (!_bus) return;
        dbus_connection_set_exit_on_disconnect(_bus, false);
        EXPECT_EQ(dbus_bus_request_name(_bus, "org.freedesktop.portal.Desktop",
                                        DBUS_NAME_FLAG_DO_NOT_QUEUE, nullptr),
                  DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER);
        dbus_connection_add_filter(_bus, &StandInPortal::answer, this, nullptr);
        _serving = std::thread([this] {
            while (!_stop && dbus_connection_read_write_dispatch(_bus, 50)) {
            }
        });
    }
    ~StandInPortal() {
        _stop = true;
        if (_serving.joinable()) _serving.join();
        if (_bus) {
            dbus_connection_close(_bus);
            dbus_connection_unref(_bus);
        }
    }

private:
    static DBusHandlerResult answer(DBusConnection* bus, DBusMessage* call, void* self) {
        if (!dbus_message_is_method_call(call, "org.freedesktop.DBus.Properties", "Get")) {
            return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
        }
        const dbus_uint32_t version = static_cast<StandInPortal*>(self)->_version;
        DBusMessage* reply =
            version ? dbus_message_new_method_return(call)
                    : dbus_message_new_error(call, "org.freedesktop.DBus.Error.UnknownInterface",
                                             "no file chooser here");
        if (version) {
            DBusMessageIter out;
            DBusMessageIter variant;
            dbus_message_iter_init_append(reply, &out);
            dbus_message_iter_open_container(&out, DBUS_TYPE_VARIANT, "u", &variant);
            dbus_message_iter_append_basic(&variant, DBUS_TYPE_UINT32, &version);
            dbus_message_iter_close_container(&out, &variant);
        }
        dbus_connection_send(bus, reply, nullptr);
        dbus_message_unref(reply);
        return DBUS_HANDLER_RESULT_HANDLED;
    }

    dbus_uint32_t _version;
    DBusConnection* _bus = nullptr;
    std::atomic<bool> _stop{false};
    std::thread _serving;
};

// The theme chosen with the user's own choice cleared, so every case starts from scratch.
QByteArray chosenTheme() {
    qunsetenv("QT_QPA_PLATFORMTHEME");
    olvane::engine::chooseFileChooser();
    return qgetenv("QT_QPA_PLATFORMTHEME");
}

TEST(DesktopPortal, APortalWithAFileChooserIsUsed) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        << "run under dbus-run-session";
    StandInPortal portal(3);
    EXPECT_TRUE(olvane::engine::desktopPortalAnswers());
    EXPECT_EQ(chosenTheme(), "xdgdesktopportal");
}

TEST(DesktopPortal, WithoutAPortalGtkIsUsedAtOnce) {
    QElapsedTimer asked;
    asked.start();
    EXPECT_FALSE(olvane::engine::desktopPortalAnswers());
    // Nobody owns the name, so the bus says so at once: no waiting for the timeout.
    EXPECT_LT(asked.elapsed(), 1000);
    EXPECT_EQ(chosenTheme(), "gtk3");
}

TEST(DesktopPortal, APortalWithoutAFileChooserIsPassedOver) {
    StandInPortal portal(0);
    EXPECT_FALSE(olvane::engine::desktopPortalAnswers());
    EXPECT_EQ(chosenTheme(), "gtk3");
}

TEST(DesktopPortal, WithoutASessionBusGtkIsUsed) {
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_FALSE(olvane::engine::desktopPortalAnswers());
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    qputenv("XDG_RUNTIME_DIR", runtime);
}

TEST(DesktopPortal, TheUsersOwnChoiceStands) {
    StandInPortal portal(3);
    for (const QByteArray& own : {QByteArray("gtk3"), QByteArray("")}) {
        qputenv("QT_QPA_PLATFORMTHEME", own);
        olvane::engine::chooseFileChooser();
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORMTHEME"), own);
        EXPECT_TRUE(qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME"));
    }
}

}  // namespace
