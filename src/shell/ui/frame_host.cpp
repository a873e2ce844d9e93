/*
 * Finds the child widget named frameName and, the first time, gives it a margin-free vertical
 * layout so added widgets fill the frame.
 */
#include "shell/ui/frame_host.h"

#include <QVBoxLayout>

namespace tobu::ui {

QWidget* frameHost(QWidget& window, const char* frameName) {
    auto* frame = window.findChild<QWidget*>(QString::fromUtf8(frameName));
    if (!frame->layout()) {
        auto* fill = new QVBoxLayout(frame);
        fill->setContentsMargins(0, 0, 0, 0);
    }
    return frame;
}

} // namespace tobu::ui
