// The benchmark's yardstick: a plain Qt Widgets window shaped like Noverra's
// calculator (610 x 480 content below a menu bar, three fields and three
// buttons where Noverra has them), so that the watcher drives both alike.
// "Calculate" shows the posttest probability and returns the focus to the
// pretest field; Ctrl+Q quits.

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace {

QLineEdit* addField(QWidget* content, int left, int top)
{
    auto* field = new QLineEdit(content);
    field->setGeometry(left, top, 99, 22);
    return field;
}

QPushButton* addButton(QWidget* content, const char* caption, int left)
{
    auto* button = new QPushButton(caption, content);
    button->setGeometry(left, 420, 100, 40);
    return button;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Reference");
    window.menuBar()->addMenu("&File")->addAction("&Quit", QKeySequence("Ctrl+Q"), &application,
                                                  &QApplication::quit);

    auto* content = new QWidget;
    content->setFixedSize(610, 480);
    window.setCentralWidget(content);

    // Created in tab order: the focus starts in the pretest field, Tab goes on to the ratio.
    QLineEdit* pretest = addField(content, 85, 267);
    QLineEdit* ratio = addField(content, 274, 266);
    QLineEdit* result = addField(content, 438, 267);
    result->setReadOnly(true);

    QObject::connect(addButton(content, "Calculate", 40), &QPushButton::clicked, [=] {
        const double x = pretest->text().toDouble();
        const double weighted = x * ratio->text().toDouble();
        result->setText(QString::number(weighted / (weighted + 1 - x), 'f', 4));
        pretest->setFocus();  // as Noverra does, so that both idle with a blinking caret
    });
    addButton(content, "Clear", 260);
    addButton(content, "?", 480);

    window.show();
    return application.exec();
}
