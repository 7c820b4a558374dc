#pragma once

#include <QFuture>
#include <QString>

namespace olvane {

// Opens the folder of `file` in the desktop's file manager with the file selected. On Linux the
// file manager is asked over D-Bus (org.freedesktop.FileManager1); where none answers there, the
// folder is opened with xdg-open instead, without the selection. On Windows it is Explorer.
// Completes once the request is handed over; fails when nothing could take it.
QFuture<void> showInFolder(const QString& file);

}  // namespace olvane
