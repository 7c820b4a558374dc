#include "toolkit_dialog_names.h"

#include <QFont>
#include <QQuickWindow>

namespace olvane {

namespace {

bool isToolkitFileDialog(const QObject* popup) {
    return popup &&
           (popup->inherits("QQuickFileDialogImpl") || popup->inherits("QQuickFolderDialogImpl"));
}

}  // namespace

ToolkitDialogNames::ToolkitDialogNames(QQuickItem* parent) : QQuickItem(parent) {}

void ToolkitDialogNames::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange || !value.window) return;
    if (_content) disconnect(_content, nullptr, this, nullptr);
    _content = value.window->contentItem();
    // Queued: a child is announced while it is still being made, before it knows its type.
    connect(_content, &QQuickItem::childrenChanged, this, &ToolkitDialogNames::findOverlay,
            Qt::QueuedConnection);
    findOverlay();
}

void ToolkitDialogNames::findOverlay() {
    if (_overlay || !_content) return;
    for (QQuickItem* child : _content->childItems()) {
        if (!child->inherits("QQuickOverlay")) continue;
        _overlay = child;
        connect(_overlay, &QQuickItem::childrenChanged, this,
                &ToolkitDialogNames::writeNamesAsTheyAre, Qt::QueuedConnection);
        writeNamesAsTheyAre();
        return;
    }
}

void ToolkitDialogNames::writeNamesAsTheyAre() {
    QQuickWindow* shownIn = window();
    if (!shownIn) return;
    // Only the capitalisation is set, so size, weight and family still come from the style.
    QFont asWritten;
    asWritten.setCapitalization(QFont::MixedCase);
    // The toolkit makes its dialog a child of the window it opens over.
    for (QObject* child : shownIn->children()) {
        if (isToolkitFileDialog(child)) child->setProperty("font", asWritten);
    }
}

}  // namespace olvane
