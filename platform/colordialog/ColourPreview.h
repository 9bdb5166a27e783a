// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QWidget>

namespace colordialog {

// The new colour above the initial one.
class ColourPreview : public QWidget {
    Q_OBJECT
public:
    ColourPreview(const QColor &initial, QWidget *parent);
    void setColour(const QColor &colour);
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_initial, m_colour;
};

} // namespace colordialog
