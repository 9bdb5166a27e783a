// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPushButton>

class QPainter;
class QTimer;

// A push button that also fires on Enter while focused (QPushButton does so
// only in dialogs), draws its caption over the whole face when the button is
// too small for the style's padding, and shows its own hint: after the
// pointer has rested on it for 500 ms, for at most 2500 ms.
class TButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)

public:
    explicit TButton(QWidget *parent = nullptr);

    QString hint() const { return m_hint; }
    void setHint(const QString &hint);

    static constexpr int hintPause = 500;
    static constexpr int hintHidePause = 2500;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showHint();
    void drawBorder(QPainter &p, const QColor &colour);

    QString m_hint;
    QTimer *m_hintTimer = nullptr; // only for a button with a hint
};
