// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "Announcer.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>

namespace {

// Qt 6.4's notification: its name is the announcer's text.
class Message : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class MessageAccessible : public QAccessibleWidget {
public:
    explicit MessageAccessible(Message *message) : QAccessibleWidget(message, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<Announcer *>(widget()->parentWidget())->text() : QString();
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
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    m_message = new Message(this);
    m_message->setGeometry(0, 0, 0, 0);
    m_message->hide();
#endif
    window()->installEventFilter(this);
}

void Announcer::announce(const QString &text)
{
    m_text = text;
    m_pending = !window()->isActiveWindow();
    if (!m_pending)
        present();
}

void Announcer::announceNow(const QString &text)
{
    m_text = text;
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
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, m_text);
    QAccessible::updateAccessibility(&announcement);
#else
    QAccessibleEvent renamed(m_message, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    // Hidden and shown again, so the same text twice is said twice.
    m_message->hide();
    m_message->show();
#endif
    emit said(m_text);
}

#include "Announcer.moc"
