// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "HueSaturationField.h"

#include "ColourDialogAccessible.h"
#include "Frame.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace colordialog {

// Keeps a hue and a saturation and paints them as a cross over a cached colour image. Pointer,
// arrow keys and chooseOnAxis all go through choose, which stores the pair with setHueSaturation
// and then emits moved. Calling setHueSaturation directly repaints and notifies assistive tools
// without emitting moved, so an owner can set the field without hearing its own change.
HueSaturationField::HueSaturationField(QWidget *parent) : QWidget(parent)
{
    installDialogWidgetAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(HueSaturationField::sizeHint());
    setAccessibleName(tr("Hue and saturation"));
}

void HueSaturationField::setHueSaturation(int hue, int saturation)
{
    if (hue == m_hue && saturation == m_saturation)
        return;
    const int was = axisValue();
    m_hue = hue;
    m_saturation = saturation;
    update();
    // With the hue axis current, a change of saturation alone leaves the slider's value as it was,
    // so only the description event below is sent.
    if (axisValue() != was) {
        QAccessibleValueChangeEvent event(this, axisValue());
        QAccessible::updateAccessibility(&event);
    }
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void HueSaturationField::chooseOnAxis(int value)
{
    if (m_axis == Axis::Hue)
        choose(std::clamp(value, 0, 359), m_saturation);
    else
        choose(m_hue, std::clamp(value, 0, 255));
}

void HueSaturationField::choose(int hue, int saturation)
{
    setHueSaturation(hue, saturation);
    emit moved(hue, saturation);
}

void HueSaturationField::paintEvent(QPaintEvent *)
{
    const QRect f = fieldRect();
    const qreal dpr = devicePixelRatioF();
    const QSize pixels(qRound(f.width() * dpr), qRound(f.height() * dpr));
    // The image does not depend on the current hue or saturation, so it is rebuilt only when its
    // size in device pixels changes.
    if (m_image.size() != pixels) {
        m_image = QImage(pixels, QImage::Format_RGB32);
        // hue 0 to 359 across, saturation 255 to 0 down, as the cross reads them
        const float across = 359.0f / 360.0f / float(std::max(1, pixels.width() - 1));
        const float down = 1.0f / float(std::max(1, pixels.height() - 1));
        for (int y = 0; y < pixels.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
            for (int x = 0; x < pixels.width(); ++x)
                line[x] = QColor::fromHsvF(float(x) * across, 1.0f - float(y) * down, 1.0f).rgb();
        }
        m_image.setDevicePixelRatio(dpr);
    }
    QPainter p(this);
    drawFrame(p, f, palette().color(hasFocus() ? QPalette::Highlight : QPalette::Dark));
    p.drawImage(QRectF(f), m_image);
    // Adding about half the divisor rounds to the nearest pixel: in a field 240 wide, hue 180
    // gives (180 * 239 + 179) / 359 = 120.
    const QPoint at(f.left() + (m_hue * (f.width() - 1) + 179) / 359,
                    f.top() + ((255 - m_saturation) * (f.height() - 1) + 127) / 255);
    const QColor cross(Qt::black);
    // Each arm is 6 pixels long and starts 2 from the centre, leaving the 3 by 3 pixels around the
    // point uncovered.
    p.fillRect(QRect(at.x() - margin, at.y(), margin - 1, 1), cross);
    p.fillRect(QRect(at.x() + 2, at.y(), margin - 1, 1), cross);
    p.fillRect(QRect(at.x(), at.y() - margin, 1, margin - 1), cross);
    p.fillRect(QRect(at.x(), at.y() + 2, 1, margin - 1), cross);
}

void HueSaturationField::pickAt(QPoint pos)
{
    const QRect f = fieldRect();
    const int x = std::clamp(pos.x() - f.left(), 0, f.width() - 1);
    const int y = std::clamp(pos.y() - f.top(), 0, f.height() - 1);
    // At least 1, so a field one pixel wide or high does not divide by zero.
    const int w = std::max(1, f.width() - 1), h = std::max(1, f.height() - 1);
    // The inverse of the cross's placing: column 120 of 240 gives (120 * 359 + 119) / 239 = 180.
    choose((x * 359 + w / 2) / w, 255 - (y * 255 + h / 2) / h);
}

void HueSaturationField::mousePressEvent(QMouseEvent *event) { pickAt(event->position().toPoint()); }
void HueSaturationField::mouseMoveEvent(QMouseEvent *event) { pickAt(event->position().toPoint()); }

void HueSaturationField::keyPressEvent(QKeyEvent *event)
{
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    int h = m_hue, s = m_saturation;
    switch (event->key()) {
    case Qt::Key_Left: h = std::max(0, h - step); break;
    case Qt::Key_Right: h = std::min(359, h + step); break;
    case Qt::Key_Up: s = std::min(255, s + step); break;
    case Qt::Key_Down: s = std::max(0, s - step); break;
    default: QWidget::keyPressEvent(event); return;
    }
    const bool horizontal = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    const Axis axis = horizontal ? Axis::Hue : Axis::Saturation;
    if (axis != m_axis) {
        // The value now tells this axis, even where the key could not move it.
        m_axis = axis;
        // At saturation 255, a first Up tells 255 here, since choose then changes nothing and
        // sends no event of its own.
        QAccessibleValueChangeEvent told(this, axisValue());
        QAccessible::updateAccessibility(&told);
    }
    choose(h, s);
}

} // namespace colordialog
