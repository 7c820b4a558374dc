/*
 * Checks how windowsDataFolder and linuxDataFolder pick the app's data folder from a given
 * environment, with the third argument as the last fallback. Each table row pairs an environment
 * with the expected path, which always ends in the spec's id.
 */
#include "app/bootstrap/data_folder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace olvane;

namespace {

const AppSpec spec{.id = "tulvio"};

QProcessEnvironment environmentOf(std::initializer_list<std::pair<QString, QString>> variables) {
    QProcessEnvironment environment;
    for (const auto& [name, value] : variables) environment.insert(name, value);
    return environment;
}

}  // namespace

// Windows order: a non-empty override variable is used as given, with only the id appended.
// Otherwise APPDATA is followed by a fixed vendor folder and the id, without doubling a trailing
// backslash. An empty APPDATA gives a relative path, while a missing one falls back to the temp
// argument.
TEST(DataFolder, WindowsRule) {
    const struct {
        QProcessEnvironment environment;
        QString expected;
    } cases[] = {
        {environmentOf({{"OLVANE_DATA_DIR", "D:\\Data"}, {"APPDATA", "C:\\Users\\a\\AppData\\Roaming"}}),
         "D:\\Data\\tulvio"},
        {environmentOf({{"OLVANE_DATA_DIR", ""}, {"APPDATA", "C:\\Users\\a\\AppData\\Roaming"}}),
         "C:\\Users\\a\\AppData\\Roaming\\Olvane\\tulvio"},
        {environmentOf({{"APPDATA", "C:\\Roaming\\"}}), "C:\\Roaming\\Olvane\\tulvio"},
        {environmentOf({{"APPDATA", ""}}), "Olvane\\tulvio"},
        {environmentOf({}), "C:\\Temp\\Olvane\\tulvio"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windowsDataFolder(spec, c.environment, "C:\\Temp"), c.expected);
    }
}

// Linux order: the override variable, then APPDATA even here, then XDG_CONFIG_HOME only when
// absolute, then HOME plus .config. An empty or missing HOME ends at the temp argument. Empty
// values count as absent.
TEST(DataFolder, LinuxRule) {
    const struct {
        QProcessEnvironment environment;
        QString expected;
    } cases[] = {
        {environmentOf({{"OLVANE_DATA_DIR", "/data"}, {"APPDATA", "/appdata"}, {"HOME", "/home/a"}}),
         "/data/tulvio"},
        {environmentOf({{"OLVANE_DATA_DIR", ""}, {"APPDATA", "/appdata"}}), "/appdata/Olvane/tulvio"},
        {environmentOf({{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/a"}}), "/cfg/Olvane/tulvio"},
        {environmentOf({{"APPDATA", ""}, {"XDG_CONFIG_HOME", ""}, {"HOME", "/home/a"}}),
         "/home/a/.config/Olvane/tulvio"},
        {environmentOf({{"XDG_CONFIG_HOME", "relative/cfg"}, {"HOME", "/home/a"}}),
         "/home/a/.config/Olvane/tulvio"},
        {environmentOf({{"HOME", ""}}), "/tmp/Olvane/tulvio"},
        {environmentOf({}), "/tmp/Olvane/tulvio"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(linuxDataFolder(spec, c.environment, "/tmp"), c.expected);
    }
}
