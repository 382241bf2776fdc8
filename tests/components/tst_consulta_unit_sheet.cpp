// The unit lookup sheet in a window: its size, the focus on the unit field, upper-casing as typed, a fresh
// lookup screen at every opening, and its details as assistive technology reads them.
#include "components/telas/consulta_unit_model.h"
#include "support/programa_de_testes.h"
#include "support/qml_environment.h"
#include "support/quick_helpers.h"

#include <QAccessible>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// The alias puts the sheet among the root object's properties, which is how the tests get hold of
// it from C++, as a plain QObject opened and closed by name.
const QByteArray folha = "import QtQuick\n"
                         "import QtQuick.Controls\n"
                         "import Dromik\n"
                         "ApplicationWindow {\n"
                         "    width: 800; height: 600; visible: true\n"
                         "    property alias sheet: sheet\n"
                         "    ConsultaUnitSheet { id: sheet }\n"
                         "}\n";

} // namespace

// Each test loads its own window with the sheet, reads the screen's model through its "model"
// property and looks items up by name, while one QML environment serves the whole class.
class TestConsultaUnitSheet : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QmlEnvironment> m_env;

private Q_SLOTS:
    void initTestCase() { m_env = std::make_unique<QmlEnvironment>(); }

    void eachOpeningStartsAFreshLookup()
    {
        CenaQml cena(folha);
        QVERIFY2(cena.exposta(), qPrintable(cena.erro));
        QQuickWindow *window = cena.janela;
        auto *sheet = cena.raiz->property("sheet").value<QObject *>();
        QVERIFY(sheet);

        QMetaObject::invokeMethod(sheet, "open");
        QTRY_VERIFY(sheet->property("opened").toBool());
        QCOMPARE(sheet->property("height").toReal(), 450.0);
        // QPointer, because closing the sheet is expected to destroy the screen with its field and
        // model; a plain pointer would be left dangling.
        QPointer<QQuickItem> tela = acharPorNome(window->contentItem(), u"ConsultaUnitScreen"_s);
        QVERIFY(tela);
        QPointer<QQuickItem> campo = acharPorNome(window->contentItem(), u"unit"_s);
        QVERIFY(campo);
        QTRY_VERIFY(campo->hasActiveFocus());

        QPointer<ConsultaUnitModel> primeiro = tela->property("model").value<ConsultaUnitModel *>();
        QVERIFY(primeiro);
        // The keys go to the window, not to the field, so they arrive there only if the field
        // really has the focus. The small letters a11b must read A11B both in the controller and
        // in the field on screen.
        for (const char letra : {'a', '1', '1', 'b'})
            QTest::keyClick(window, letra);
        QCOMPARE(primeiro->unitController()->text(), u"A11B"_s);
        QCOMPARE(campo->property("text").toString(), u"A11B"_s);

        QMetaObject::invokeMethod(sheet, "close");
        QTRY_VERIFY(!sheet->property("visible").toBool());
        // The guarded pointer turns null when the model is destroyed. That may take a few turns of
        // the event loop after the sheet is hidden, hence the retry.
        QTRY_VERIFY(!primeiro); // nothing survives the closing

        QMetaObject::invokeMethod(sheet, "open");
        QTRY_VERIFY(sheet->property("opened").toBool());
        tela = acharPorNome(window->contentItem(), u"ConsultaUnitScreen"_s);
        QVERIFY(tela);
        auto *segundo = tela->property("model").value<ConsultaUnitModel *>();
        QVERIFY(segundo);
        // Both what was typed and the unit shown must start empty: an A11B left here would mean
        // the screen was kept from the first opening.
        QCOMPARE(segundo->unitController()->text(), QString());
        QCOMPARE(segundo->valores().at(0), QString());
        QTRY_VERIFY(acharPorNome(window->contentItem(), u"unit"_s)->hasActiveFocus());
    }

    // Each line of the details is read as one, its label with its value, even while the value is empty: no
    // value is read alone, or as an element without a name.
    void eachDetailLineIsReadWithItsLabel()
    {
        QAccessible::setActive(true);
        // The guard switches accessibility off again even when a check leaves the test early, and
        // being declared before the scene it does so after the scene is destroyed.
        const auto desativar = qScopeGuard([] { QAccessible::setActive(false); });
        CenaQml cena(folha);
        QVERIFY2(cena.exposta(), qPrintable(cena.erro));
        auto *sheet = cena.raiz->property("sheet").value<QObject *>();
        QMetaObject::invokeMethod(sheet, "open");
        QTRY_VERIFY(sheet->property("opened").toBool());
        QPointer<QQuickItem> tela = acharPorNome(cena.janela->contentItem(), u"ConsultaUnitScreen"_s);
        QVERIFY(tela);
        auto *modelo = tela->property("model").value<ConsultaUnitModel *>();
        QVERIFY(modelo);
        const QStringList rotulos = modelo->rotulos();
        // A floor on the number of labels, so the loop below can't pass by running over an empty
        // list.
        QVERIFY(rotulos.size() > 10);
        for (qsizetype i = 0; i < rotulos.size(); ++i) {
            QQuickItem *linha = acharPorNome(tela, u"linhaConsulta"_s + QString::number(i));
            QVERIFY(linha);
            QAccessibleInterface *acessivel = QAccessible::queryAccessibleInterface(linha);
            QVERIFY2(acessivel, qPrintable(rotulos.at(i)));
            QCOMPARE(acessivel->role(), QAccessible::StaticText);
            // Label and value are joined with nothing in between, so any separator has to be part
            // of the label. On a fresh model a line without a value is read as its label alone,
            // while the numeric lines at the end add a "0".
            QCOMPARE(acessivel->text(QAccessible::Name), rotulos.at(i) + modelo->valores().value(i));
            // No children: otherwise a screen reader could step into the line and read the label
            // or the value by itself.
            QCOMPARE(acessivel->childCount(), 0);
        }
    }
};

DROMIK_TEST_MAIN(TestConsultaUnitSheet)
#include "tst_consulta_unit_sheet.moc"
