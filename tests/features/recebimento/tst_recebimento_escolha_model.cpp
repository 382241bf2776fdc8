// The receiving chooser's state: one object for the process, whose title is set once in the language of that
// moment, and the return of a form to the choice.
#include "recebimento_escolha_model.h"
#include "settings/settings_controller.h"
#include "support/programa_de_testes.h"
#include "support/session_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

// Drives the process-wide chooser model directly, with no window, and checks its mode, its stored
// title and its change signal. The language comes from the settings shared by the process, so a
// test first changes the locale and then asks the model for a title. Both objects outlive a test,
// which is why the state is put back between runs.
class TestRecebimentoEscolhaModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and after each data row, also when a check
    // failed, so a Spanish locale or a chosen form does not leak into the next run.
    void cleanup()
    {
        configuracoesDoProcesso().changeLocale(u"pt"_s);
        RecebimentoEscolhaModel::instance()->voltarParaEscolha(QString());
    }

    void theTitleKeepsTheLanguageItWasSetIn()
    {
        RecebimentoEscolhaModel *modelo = RecebimentoEscolhaModel::instance();
        QCOMPARE(RecebimentoEscolhaModel::create(nullptr, nullptr), modelo); // QML gets the same one
        configuracoesDoProcesso().changeLocale(u"es"_s);
        modelo->initPageTitle();
        QCOMPARE(modelo->pageTitle(), u"RECEPCIÓN"_s);
        // A second language change followed by the same call: the title set in Spanish must
        // survive both.
        configuracoesDoProcesso().changeLocale(u"en"_s);
        modelo->initPageTitle();
        QCOMPARE(modelo->pageTitle(), u"RECEPCIÓN"_s);
    }

    // A card's title is stored in the language of the tap and outlives a change of language.
    void theCardsSetTheModeAndItsTitle_data()
    {
        QTest::addColumn<bool>("nota"); // "Selecionar Nota", else "Coletar Unit"
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<RecebimentoEscolhaModel::RECEBIMENTOMODOS>("modo");
        QTest::addColumn<QString>("titulo");

        QTest::newRow("invoice, Spanish")
            << true << u"es"_s << RecebimentoEscolhaModel::RECEBIMENTOMASSA << u"RECEPCIÓN GUÍA"_s;
        QTest::newRow("unit, English") << false << u"en"_s << RecebimentoEscolhaModel::RECEBIMENTOUNIT
                                       << u"UNIT RECEIPT"_s;
        QTest::newRow("invoice, Portuguese")
            << true << u"pt"_s << RecebimentoEscolhaModel::RECEBIMENTOMASSA << u"RECEBIMENTO NOTA"_s;
    }

    void theCardsSetTheModeAndItsTitle()
    {
        QFETCH(bool, nota);
        QFETCH(QString, idioma);
        QFETCH(RecebimentoEscolhaModel::RECEBIMENTOMODOS, modo);
        QFETCH(QString, titulo);

        RecebimentoEscolhaModel *modelo = RecebimentoEscolhaModel::instance();
        configuracoesDoProcesso().changeLocale(idioma);
        // Opening the screen gives the general title first, so the card has one to replace: in the
        // Spanish row "RECEPCIÓN" gives way to "RECEPCIÓN GUÍA".
        modelo->initPageTitle();
        QSignalSpy modos(modelo, &RecebimentoEscolhaModel::recebimentoModoChanged);
        if (nota)
            modelo->selecionarNota();
        else
            modelo->coletarUnit();
        QCOMPARE(modos.count(), 1);
        QCOMPARE(modelo->recebimentoModo(), modo);
        QCOMPARE(modelo->pageTitle(), titulo);

        // The new language always differs from the row's: "pt" switches to "en", while "es" and
        // "en" switch to "pt". A title translated again would therefore fail the comparison below.
        configuracoesDoProcesso().changeLocale(idioma == u"pt" ? u"en"_s : u"pt"_s);
        modelo->initPageTitle(); // the screen opened again, in the new language
        QCOMPARE(modelo->recebimentoModo(), modo);
        QCOMPARE(modelo->pageTitle(), titulo);
    }

    void aFormGoesBackToTheChoice()
    {
        RecebimentoEscolhaModel *modelo = RecebimentoEscolhaModel::instance();
        modelo->setRecebimentoModo(RecebimentoEscolhaModel::RECEBIMENTOUNIT);
        modelo->setPageTitle(u"RECEBIMENTO UNIT"_s);
        // The spy is attached after the mode was set to the unit form, so its count covers the
        // return alone.
        QSignalSpy modo(modelo, &RecebimentoEscolhaModel::recebimentoModoChanged);
        modelo->voltarParaEscolha(u"RECEBIMENTO"_s);
        QCOMPARE(modo.count(), 1);
        QCOMPARE(modelo->recebimentoModo(), RecebimentoEscolhaModel::ESCOLHA);
        QCOMPARE(modelo->pageTitle(), u"RECEBIMENTO"_s);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestRecebimentoEscolhaModel)
#include "tst_recebimento_escolha_model.moc"
