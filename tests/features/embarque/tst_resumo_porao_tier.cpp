// The figures of the chosen hold and tier on the sequence loading screen, from the summaries the last loads
// of the holds and tiers gave: with and without the rights that show them, and for a hold or tier the
// summaries do not name.
#include "estado_embarque.h"
#include "resumo_porao_tier.h"
#include "support/api_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

class TestResumoPoraoTier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void figuresOfTheChosenHoldAndTier_data()
    {
        QTest::addColumn<qint64>("porao");
        QTest::addColumn<bool>("resumoPorao"); // the right to the gang and the hold's figures
        QTest::addColumn<qint64>("tier");
        QTest::addColumn<bool>("resumoTier"); // the right to the tier's figures
        QTest::addColumn<QStringList>("figuras"); // gang, hold total and balance, tier total and balance

        QTest::newRow("both named, both rights") << qint64(3) << true << qint64(2) << true
                                                 << QStringList{u"Terno A - TA"_s, u"20"_s, u"7"_s, u"6"_s, u"5"_s};
        QTest::newRow("a hold and a tier the summaries do not name show zeros")
            << qint64(9) << true << qint64(8) << true << QStringList{QString(), u"0"_s, u"0"_s, u"0"_s, u"0"_s};
        QTest::newRow("without the rights only the tier's zeros show")
            << qint64(3) << false << qint64(2) << false << QStringList{QString(), QString(), QString(), u"0"_s, u"0"_s};
    }

    void figuresOfTheChosenHoldAndTier()
    {
        QFETCH(qint64, porao);
        QFETCH(bool, resumoPorao);
        QFETCH(qint64, tier);
        QFETCH(bool, resumoTier);
        QFETCH(QStringList, figuras);
        Fixture f;

        f.resumo.escolherPorao(porao, resumoPorao);
        f.resumo.escolherTier(tier, resumoTier);

        QCOMPARE(figurasDe(f.resumo), figuras);
    }

    // A new hold takes the last tier's figures away, and the form's reset takes them all.
    void anotherHoldAndTheResetEmptyTheFigures()
    {
        Fixture f;
        f.resumo.escolherPorao(3, true);
        f.resumo.escolherTier(2, true);

        f.resumo.escolherPorao(4, true);
        QCOMPARE(figurasDe(f.resumo), (QStringList{u"Terno B"_s, u"9"_s, u"1"_s, QString(), QString()}));
        QCOMPARE(f.resumo.tierInfoSelecionado().total, qint64(0));

        f.resumo.limpar();
        QCOMPARE(figurasDe(f.resumo), (QStringList{QString(), QString(), QString(), QString(), QString()}));
        QCOMPARE(f.resumo.poraoInfoSelecionado().porao, qint64(0));
    }

private:
    struct Fixture {
        Fixture()
        {
            estado.poroesInfo
                = {{.porao = 3, .total = 20, .saldo = 7, .descricaoterno = u"Terno A"_s, .siglaterno = u"TA"_s},
                   {.porao = 4, .total = 9, .saldo = 1, .descricaoterno = u"Terno B"_s}};
            estado.tiersInfo = {{.tier = 2, .total = 6, .saldo = 5}};
        }

        ApiDeTeste api{closedBase()};
        EstadoEmbarque estado;
        ResumoPoraoTier resumo{api.api, &estado, nullptr, nullptr};
    };

    static QStringList figurasDe(const ResumoPoraoTier &resumo)
    {
        return {resumo.textoTerno(), resumo.textoTotalPorao(), resumo.textoSaldoPorao(), resumo.textoTotalTier(),
                resumo.textoSaldoTier()};
    }
};

DROMIK_TEST_GUILESS_MAIN(TestResumoPoraoTier)
#include "tst_resumo_porao_tier.moc"
