#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

namespace olvane {

// Qt Quick's own file and folder dialogs, used where the desktop offers no chooser of its own,
// draw their folder buttons in the capitals of the Material style, so a folder "tmp" reads
// "TMP". Placed once in the window, this item makes every such dialog show names as they are
// written. The program's own dialogs and menus keep their look.
class ToolkitDialogNames : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(OlvaneToolkitDialogNames)

public:
    explicit ToolkitDialogNames(QQuickItem* parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // The popups' layer appears only with the first popup, so the window's content is watched
    // until it does.
    void findOverlay();
    void writeNamesAsTheyAre();

    QPointer<QQuickItem> _content;
    QPointer<QQuickItem> _overlay;
};

}  // namespace olvane
