#include "views/inspect/InspectWidgets.hpp"

#include <QPainter>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <QVBoxLayout>

#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/QtText.hpp"
#include "views/common/Symbols.hpp"

namespace orvanescope {

QPalette darkSurfacePalette(const QPalette& base) {
    QPalette palette = base;
    const QColor text(235, 235, 235);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, QColor(30, 30, 30));
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, QColor(44, 44, 46));
        palette.setColor(group, QPalette::AlternateBase, QColor(52, 52, 54));
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, QColor(58, 58, 60));
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::PlaceholderText, QColor(150, 150, 150));
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, QColor(30, 30, 30));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(44, 44, 46));
    return palette;
}

QImage transparentImageFor(const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

void copyLayerInto(QImage& picture, const QImage& frame) {
    if (picture.size() == frame.size() && picture.format() == frame.format() && !picture.isNull()) {
        picture.setDevicePixelRatio(frame.devicePixelRatio());
        std::memcpy(picture.bits(), frame.constBits(), static_cast<std::size_t>(frame.sizeInBytes()));
    } else {
        picture = frame.copy();
    }
}

namespace {

// One paint handed to a pool thread. Standard locks rather than Qt's, so that a
// thread checker sees the hand-off both ways: the caller holds the lock from
// before the start until it waits, the paint takes it before touching anything.
// Only the main thread hands paints over, one at a time; the lock lives for the
// process, so that its own memory is never written while a pool thread reads it.
std::mutex paintLock;
std::condition_variable paintFinished;

class UndividedPaint : public QRunnable {
public:
    explicit UndividedPaint(const std::function<void()>& draw) : draw_(draw) { setAutoDelete(false); }

    void runOn(QThreadPool& pool) {
        std::unique_lock<std::mutex> held(paintLock);
        pool.start(this);
        paintFinished.wait(held, [this] { return done_; });
    }

    void run() override {
        const std::lock_guard<std::mutex> held(paintLock);
        draw_();
        done_ = true;
        paintFinished.notify_one();
    }

private:
    const std::function<void()>& draw_;
    bool done_ = false;
};

}  // namespace

void paintUndivided(const std::function<void()>& draw) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) {
        draw();
        return;
    }
    // Queued when every pool thread is busy: the application itself runs nothing
    // there, and a thread just done with the last paint is soon free again.
    UndividedPaint paint(draw);
    paint.runOn(*pool);
}

bool changesChartLook(const QEvent& event) {
    return event.type() == QEvent::PaletteChange || event.type() == QEvent::FontChange ||
           event.type() == QEvent::StyleChange;
}

SymbolView::SymbolView(std::string symbol, double size, Tint color, QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)), size_(size), color_(color) {
    const int side = static_cast<int>(std::ceil(symbolExtent(size_)));
    setFixedSize(side, side);
}

void SymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawSymbol(painter, QRectF(rect()), symbol_, size_, qColor(color_, palette()));
}

QWidget* makeCenteredPrompt(std::string_view symbol, std::string_view text, QWidget* parent) {
    auto* prompt = new QWidget(parent);
    auto* column = new QVBoxLayout(prompt);
    column->setSpacing(8);
    column->addStretch(1);
    column->addWidget(new SymbolView(std::string(symbol), 32, {NamedColor::secondary}, prompt), 0, Qt::AlignHCenter);
    auto* label = makePlainLabel(toQString(text), systemFont(12), {NamedColor::secondary}, prompt);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // The whole width, the text centred in it: a label placed by alignment would get one line's height.
    column->addWidget(label);
    column->addStretch(1);
    return prompt;
}

}  // namespace orvanescope
