// SPDX-License-Identifier: GPL-3.0-or-later
// The answer button draws its face and shadow itself, without the style's offscreen layers;
// it must look exactly like the style's own raised button in every state it can be in.

#include "TestSupport.h"

#include "formula/FormulaItem.h"
#include "style/ShadowImageProvider.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
// Both buttons on whole pixels, side by side and far enough apart that their shadows do not
// meet, so the same pixels belong to the same place of each; the answer button is offered, holds
// no equation and hides its circle. Below them the same for a button as small as the corner
// buttons, whose face is the smallest the shadow's picture is stretched to.
const char kFixture[] = "import QtQuick 2.9\n"
                        "import QtQuick.Window 2.2\n"
                        "import QtQuick.Controls 2.4\n"
                        "Window {\n"
                        "  width: 800; height: 260; color: \"white\"; visible: true\n"
                        "  Button { objectName: \"styleButton\"; x: 50; y: 30; width: 300;"
                        " height: 100 }\n"
                        "  ChoiceButton { objectName: \"answerButton\"; x: 450; y: 30;"
                        " width: 300; height: 100; offered: true }\n"
                        "  Button { objectName: \"smallStyleButton\"; x: 50; y: 170; width: 90 }\n"
                        "  Button { id: small; objectName: \"smallButton\"; x: 450; y: 170;"
                        " width: 90; background: RaisedFace { control: small } }\n"
                        "}\n";
const int kOffset = 400;

int largestChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}
} // namespace

class tst_AnswerButton : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void looksLikeTheStyleButton_data();
    void looksLikeTheStyleButton();

private:
    QImage frame();

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_styleButton = nullptr;
    QQuickItem *m_answerButton = nullptr;
    QQuickItem *m_smallStyleButton = nullptr;
    QQuickItem *m_smallButton = nullptr;
};

void tst_AnswerButton::initTestCase() {
    QmlWarningGuard::install();
    FormulaItem::registerType();
    m_engine = std::make_unique<QQmlEngine>();
    ShadowImageProvider::install(m_engine.get());
    QQmlComponent component(m_engine.get());
    component.setData(kFixture, QUrl(QStringLiteral("qrc:/AnswerButtonFixture.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), 30000));
    m_styleButton = m_window->findChild<QQuickItem *>(QStringLiteral("styleButton"));
    m_answerButton = m_window->findChild<QQuickItem *>(QStringLiteral("answerButton"));
    m_smallStyleButton = m_window->findChild<QQuickItem *>(QStringLiteral("smallStyleButton"));
    m_smallButton = m_window->findChild<QQuickItem *>(QStringLiteral("smallButton"));
    QVERIFY(m_styleButton && m_answerButton && m_smallStyleButton && m_smallButton);
    QTRY_VERIFY(m_answerButton->isVisible());
    QQuickItem *circle = m_answerButton->findChild<QQuickItem *>(QStringLiteral("circle"));
    QVERIFY(circle);
    circle->setVisible(false);
}

void tst_AnswerButton::cleanupTestCase() {
    m_window.reset();
    m_engine.reset();
    const QStringList warnings = QmlWarningGuard::warnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QImage tst_AnswerButton::frame() {
    QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
    m_window->update();
    if (!swapped.wait(2000))
        return {};
    return m_window->grabWindow().convertToFormat(QImage::Format_RGB32);
}

void tst_AnswerButton::looksLikeTheStyleButton_data() {
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("at rest") << false << true;
    QTest::newRow("pressed, raised higher") << true << true;
    QTest::newRow("disabled, without shadow") << false << false;
}

void tst_AnswerButton::looksLikeTheStyleButton() {
    QFETCH(bool, down);
    QFETCH(bool, enabled);
    for (QQuickItem *button : {m_styleButton, m_answerButton, m_smallStyleButton, m_smallButton}) {
        button->setProperty("down", down);
        button->setEnabled(enabled);
    }
    const QImage image = frame();
    QVERIFY(!image.isNull());
    QCOMPARE(image.width(), 2 * kOffset);

    // The fixture shows something to compare: a face, and a shadow below it when raised.
    const QRgb face = image.pixel(200, 80);
    const QRgb belowEdge = image.pixel(200, 126);
    QVERIFY(face != qRgb(255, 255, 255));
    QCOMPARE(belowEdge != qRgb(255, 255, 255), enabled);

    // Blending the shadows straight into the window may round one level differently.
    int worst = 0;
    QPoint where;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < kOffset; ++x) {
            const int difference =
                largestChannelDifference(image.pixel(x, y), image.pixel(x + kOffset, y));
            if (difference > worst) {
                worst = difference;
                where = QPoint(x, y);
            }
        }
    }
    QVERIFY2(
        worst <= 2,
        qPrintable(
            QStringLiteral("differs by %1 at %2,%3").arg(worst).arg(where.x()).arg(where.y())));
}

QTEST_MAIN(tst_AnswerButton)
#include "tst_answerbutton.moc"
