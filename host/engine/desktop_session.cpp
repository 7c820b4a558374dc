/*
 * Decides, before the GUI application exists, whether a window can open at all and which file
 * chooser Qt will use. missingDisplay only reads environment variables. chooseFileChooser sets
 * QT_QPA_PLATFORMTHEME only when the user has not, and asks desktopPortalAnswers first. That check
 * opens a private connection to the session bus, found through the environment or the
 * XDG_RUNTIME_DIR/bus socket, and asks the portal for its FileChooser version with a time limit.
 * The Connection and Message wrappers release the libdbus handles on every early return.
 */
#include "desktop_session.h"

#include <dbus/dbus.h>

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>

#include <memory>

namespace olvane::engine {

namespace {

// A portal that is slow to start must not hold the window back for long; GTK's chooser serves
// as well then.
constexpr int kPortalTimeoutMs = 1500;

// A private connection must be closed before its last reference is dropped, so close comes first.
struct CloseConnection {
    void operator()(DBusConnection* bus) const {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
    }
};
struct UnrefMessage {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Connection = std::unique_ptr<DBusConnection, CloseConnection>;
using Message = std::unique_ptr<DBusMessage, UnrefMessage>;

// An empty value counts as unset here, unlike the qEnvironmentVariableIsSet checks below.
bool isSet(const char* variable) { return !qEnvironmentVariableIsEmpty(variable); }

// The session bus as the desktop announces it. Never libdbus's own default, which may start a
// bus of its own (autolaunch) where the desktop has none.
QByteArray sessionBusAddress() {
    if (isSet("DBUS_SESSION_BUS_ADDRESS")) return qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray socket = qgetenv("XDG_RUNTIME_DIR") + "/bus";
    // Both tests are needed: with XDG_RUNTIME_DIR empty the path would be "/bus" at the root.
    if (isSet("XDG_RUNTIME_DIR") && QFileInfo::exists(QString::fromLocal8Bit(socket))) {
        return "unix:path=" + socket;
    }
    // No address makes desktopPortalAnswers report false without touching libdbus.
    return {};
}

}  // namespace

std::optional<QString> missingDisplay() {
    // Even an empty QT_QPA_PLATFORM counts, so a platform the user names, such as offscreen, skips
    // the display check.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return std::nullopt;
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) return std::nullopt;
    return QStringLiteral(
        "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start "
        "Tulvio from a desktop session");
}

void chooseFileChooser() {
    // Set but empty also returns here, which keeps Qt Quick's own dialogs.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME")) return;
    qputenv("QT_QPA_PLATFORMTHEME", desktopPortalAnswers() ? "xdgdesktopportal" : "gtk3");
}

bool desktopPortalAnswers() {
    const QByteArray address = sessionBusAddress();
    if (address.isEmpty()) return false;
    // Private, so closing it touches no connection Qt makes later.
    Connection bus(dbus_connection_open_private(address.constData(), nullptr));
    if (!bus) return false;
    // The connection must say Hello to the bus before it can reach the portal by its well-known
    // name.
    if (!dbus_bus_register(bus.get(), nullptr)) return false;
    // A bus that goes away must not end the process.
    dbus_connection_set_exit_on_disconnect(bus.get(), false);
    Message call(dbus_message_new_method_call("org.freedesktop.portal.Desktop",
                                              "/org/freedesktop/portal/desktop",
                                              "org.freedesktop.DBus.Properties", "Get"));
    if (!call) return false;
    const char* interface = "org.freedesktop.portal.FileChooser";
    const char* property = "version";
    dbus_message_append_args(call.get(), DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property,
                             DBUS_TYPE_INVALID);
    // Blocks for at most kPortalTimeoutMs; a timeout or an error reply gives null, and so false.
    Message reply(dbus_connection_send_with_reply_and_block(bus.get(), call.get(), kPortalTimeoutMs,
                                                            nullptr));
    if (!reply) return false;
    DBusMessageIter value;
    // Properties.Get answers with one variant that wraps the value.
    if (!dbus_message_iter_init(reply.get(), &value) ||
        dbus_message_iter_get_arg_type(&value) != DBUS_TYPE_VARIANT) {
        return false;
    }
    DBusMessageIter version;
    dbus_message_iter_recurse(&value, &version);
    if (dbus_message_iter_get_arg_type(&version) != DBUS_TYPE_UINT32) return false;
    dbus_uint32_t number = 0;
    dbus_message_iter_get_basic(&version, &number);
    // A version of 0 counts as no file chooser.
    return number > 0;
}

}  // namespace olvane::engine
