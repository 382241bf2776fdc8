// The receiving chooser's state: one object for the process, whose title is set once in the language of that
// moment, and the return of a form to the choice.
#include "models/recebimento_escolha_model.h"
#include "settings/settings_controller.h"
#include "support/session_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

class TestRecebimentoEscolhaModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        configuracoesDoProcesso().changeLocale(u"en"_s);
        modelo->initPageTitle();
        QCOMPARE(modelo->pageTitle(), u"RECEPCIÓN"_s);
    }

    void aFormGoesBackToTheChoice()
    {
        RecebimentoEscolhaModel *modelo = RecebimentoEscolhaModel::instance();
        modelo->setRecebimentoModo(RecebimentoEscolhaModel::RECEBIMENTOUNIT);
        modelo->setPageTitle(u"RECEBIMENTO UNIT"_s);
        QSignalSpy modo(modelo, &RecebimentoEscolhaModel::recebimentoModoChanged);
        modelo->voltarParaEscolha(u"RECEBIMENTO"_s);
        QCOMPARE(modo.count(), 1);
        QCOMPARE(modelo->recebimentoModo(), RecebimentoEscolhaModel::ESCOLHA);
        QCOMPARE(modelo->pageTitle(), u"RECEBIMENTO"_s);
    }
};

QTEST_GUILESS_MAIN(TestRecebimentoEscolhaModel)
#include "tst_recebimento_escolha_model.moc"
