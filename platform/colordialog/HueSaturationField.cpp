// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "HueSaturationField.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace colordialog {

HueSaturationField::HueSaturationField(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(HueSaturationField::sizeHint());
    setAccessibleName(QStringLiteral("Hue and saturation"));
}

void HueSaturationField::setHueSaturation(int hue, int saturation)
{
    m_hue = hue;
    m_saturation = saturation;
    update();
}

void HueSaturationField::paintEvent(QPaintEvent *)
{
    const QRect f = field();
    if (m_image.size() != f.size()) {
        m_image = QImage(f.size(), QImage::Format_RGB32);
        for (int y = 0; y < f.height(); ++y) {
            const int s = 255 - y * 255 / std::max(1, f.height() - 1);
            auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
            for (int x = 0; x < f.width(); ++x)
                line[x] = QColor::fromHsv(x * 359 / std::max(1, f.width() - 1), s, 255).rgb();
        }
    }
    QPainter p(this);
    p.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawImage(f.topLeft(), m_image);
    const QPoint at(f.left() + m_hue * (f.width() - 1) / 359,
                    f.top() + (255 - m_saturation) * (f.height() - 1) / 255);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(at.x() - 7, at.y(), at.x() - 2, at.y());
    p.drawLine(at.x() + 2, at.y(), at.x() + 7, at.y());
    p.drawLine(at.x(), at.y() - 7, at.x(), at.y() - 2);
    p.drawLine(at.x(), at.y() + 2, at.x(), at.y() + 7);
}

void HueSaturationField::pickAt(QPoint pos)
{
    const QRect f = field();
    const int x = std::clamp(pos.x() - f.left(), 0, f.width() - 1);
    const int y = std::clamp(pos.y() - f.top(), 0, f.height() - 1);
    setHueSaturation(x * 359 / std::max(1, f.width() - 1), 255 - y * 255 / std::max(1, f.height() - 1));
    emit moved(m_hue, m_saturation);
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
    setHueSaturation(h, s);
    emit moved(h, s);
}

} // namespace colordialog
