// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "Announcer.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>

namespace {

// The notification: its name is the text.
class Message : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QString text;
};

class MessageAccessible : public QAccessibleWidget {
public:
    explicit MessageAccessible(Message *message) : QAccessibleWidget(message, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<Message *>(widget())->text : QString();
    }
};

// Asked for each class of the object's chain, most derived first.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new QAccessibleWidget(announcer, QAccessible::StatusBar);
    if (auto *message = qobject_cast<Message *>(object))
        return new MessageAccessible(message);
    return nullptr;
}

} // namespace

Announcer::Announcer(const QString &name, QWidget *parent) : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
    setObjectName(QStringLiteral("announcer"));
    setAccessibleName(name);
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    m_message = new Message(this);
    m_message->setGeometry(0, 0, 0, 0);
    m_message->hide();
    window()->installEventFilter(this);
}

QString Announcer::text() const { return static_cast<Message *>(m_message)->text; }

void Announcer::announce(const QString &text)
{
    static_cast<Message *>(m_message)->text = text;
    m_pending = !window()->isActiveWindow();
    if (!m_pending)
        present();
}

void Announcer::announceNow(const QString &text)
{
    static_cast<Message *>(m_message)->text = text;
    m_pending = false;
    present();
}

bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    // After the focus the activation brings has been told.
    if (watched == window() && event->type() == QEvent::WindowActivate && m_pending) {
        m_pending = false;
        QTimer::singleShot(0, this, [this] { present(); });
    }
    return QWidget::eventFilter(watched, event);
}

void Announcer::present()
{
    // Hidden and shown again, so the same text twice is said twice.
    m_message->hide();
    m_message->show();
}

#include "Announcer.moc"
