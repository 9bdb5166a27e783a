// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// Another program on the desktop, for drag and drop between programs:
//   colour_peer source color|text #RRGGBB   a window whose whole face drags
//                                           the colour, as application/x-color
//                                           or as text
//   colour_peer source move-text TEXT       a window that drags TEXT as a text
//                                           editor does, offering a move, and
//                                           prints what the drop said: "moved",
//                                           "copied" or "refused" (a text
//                                           editor deletes what it is told was
//                                           moved)
//   colour_peer target                      a window that prints what is
//                                           dropped on it: "color #rrggbb"
//                                           and "text <text>", one a line
// It prints "ready" once its window is on the screen.

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class Peer : public QWidget {
public:
    Peer(QString kind, QString colour) : m_kind(std::move(kind)), m_colour(std::move(colour))
    {
        setWindowTitle(QStringLiteral("colour peer"));
        setAcceptDrops(m_kind.isEmpty());
        resize(120, 120);
        move(0, 0);
    }

protected:
    void showEvent(QShowEvent *) override
    {
        QTimer::singleShot(200, [] {
            std::puts("ready");
            std::fflush(stdout);
        });
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (m_kind.isEmpty() || !(event->buttons() & Qt::LeftButton))
            return;
        auto *mime = new QMimeData;
        if (m_kind == QLatin1String("color"))
            mime->setColorData(QColor::fromString(m_colour));
        else
            mime->setText(m_colour);
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        if (m_kind != QLatin1String("move-text")) {
            drag->exec(Qt::CopyAction);
            return;
        }
        const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        std::puts(done == Qt::MoveAction ? "moved" : done == Qt::CopyAction ? "copied" : "refused");
        std::fflush(stdout);
    }
    void dragEnterEvent(QDragEnterEvent *event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent *event) override
    {
        const QMimeData *mime = event->mimeData();
        if (mime->hasColor())
            std::printf("color %s\n", qPrintable(qvariant_cast<QColor>(mime->colorData()).name()));
        if (mime->hasText())
            std::printf("text %s\n", qPrintable(mime->text()));
        std::fflush(stdout);
        event->acceptProposedAction();
    }

private:
    QString m_kind, m_colour;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool source = args.value(1) == QLatin1String("source");
    // a line break in the text comes as \n
    QString text = args.value(3);
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    Peer peer(source ? args.value(2) : QString(), source ? text : QString());
    peer.show();
    return app.exec();
}
