#include "ui/window_placement.h"

#include <algorithm>

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {

// Moves a window's frame onto the screen where it can; one larger than the
// screen keeps its top left corner on it.
QPoint keptOnScreen(QPoint topLeft, QSize frameSize, const QRect& screen) {
    const int x = std::max(screen.left(), std::min(topLeft.x(), screen.right() + 1 - frameSize.width()));
    const int y = std::max(screen.top(), std::min(topLeft.y(), screen.bottom() + 1 - frameSize.height()));
    return {x, y};
}

// The frame a window of `windowSize` will have once shown.
QSize expectedFrameSize(const QWidget& mainWindow, QSize windowSize) {
    // A window not yet shown has no frame; the window manager will give it
    // the main window's, near enough.
    return windowSize + (mainWindow.frameGeometry().size() - mainWindow.size());
}

QPoint firstPlace(const QWidget& mainWindow, QSize windowSize, Edge edge) {
    const QRect mainFrame = mainWindow.frameGeometry();
    const QSize frameSize = expectedFrameSize(mainWindow, windowSize);
    const int x = edge == Edge::Left ? mainFrame.left() : mainFrame.right() + 1 - frameSize.width();
    return keptOnScreen({x, mainWindow.geometry().top()}, frameSize, mainWindow.screen()->availableGeometry());
}

QPoint cascadedFrom(const QWidget& newest) {
    constexpr int kCascadeStep = 24;
    const QRect screen = newest.screen()->availableGeometry();
    const QRect frame = newest.frameGeometry();
    QPoint position = frame.topLeft() + QPoint(kCascadeStep, kCascadeStep);
    if (position.x() + frame.width() > screen.right() + 1)
        position.setX(screen.left());
    if (position.y() + frame.height() > screen.bottom() + 1)
        position.setY(screen.top());
    return position;
}

bool covers(const QRect& frame, const QWidget& widget) {
    return frame.intersects(QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()));
}

} // namespace

QPoint placeFor(const QWidget& mainWindow, QSize windowSize, Edge edge, const QWidget* newestOfItsKind,
                std::initializer_list<const QWidget*> keepClear) {
    const QPoint first = firstPlace(mainWindow, windowSize, edge);
    if (newestOfItsKind == nullptr)
        return first;
    const QPoint next = cascadedFrom(*newestOfItsKind);
    const QRect frame(next, expectedFrameSize(mainWindow, windowSize));
    const bool coversOne =
        std::any_of(keepClear.begin(), keepClear.end(), [&](const QWidget* widget) { return covers(frame, *widget); });
    return coversOne ? first : next;
}
