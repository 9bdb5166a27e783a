// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace colordialog {

// The new colour above the initial one. Either can be dragged away; a
// colour dropped on it becomes the new colour.
class ColourPreview : public QWidget {
    Q_OBJECT
public:
    ColourPreview(const QColor &initial, QWidget *parent);
    void setColour(const QColor &colour);

signals:
    void dropped(QColor colour);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void dragEnterEvent(QDragEnterEvent *) override;
    void dragMoveEvent(QDragMoveEvent *) override;
    void dropEvent(QDropEvent *) override;

private:
    QRect newRect() const;
    QColor m_initial, m_colour;
    QPoint m_pressAt{-1, -1};
};

} // namespace colordialog
