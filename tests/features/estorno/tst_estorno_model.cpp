// The lot reversal model against the fake back end with the recording UI port: the body as it leaves (nothing
// checked, the field's text as it stands, the record's key order), the server's answer shown, a second press
// while the first runs, Enter in the unit field, the lot a block choice empties, and a screen closed while its
// reversal is out.
#include "components/leitura/unit_input_controller.h"
#include "estorno_model.h"
#include "support/captura_de_log.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "theme/app_theme.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const char *const estornar = "/recebimentocrud/api/DromikRecebimento/ColetarUnitEstorno";

Bloco bloco(qint64 id)
{
    Bloco b;
    b.id = id;
    b.nome = u"Bloco "_s + QString::number(id);
    return b;
}

Lote lote(qint64 id)
{
    Lote l;
    l.id = id;
    l.descricao = u"Quadra "_s + QString::number(id);
    return l;
}

} // namespace

class TestEstornoModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<EstornoModel> m_model;

    [[nodiscard]] QStringList toasts() const
    {
        QStringList textos;
        for (const Toast &toast : m_amb->ui.toasts)
            textos
                << (toast.cor == AppTheme::successColor() ? u"verde %1: "_s : u"vermelho %1: "_s).arg(toast.duracaoMs)
                    + toast.texto;
        return textos;
    }

    // What the user types into the unit field, one edit.
    void digitar(const QString &texto) { m_model->unitController()->editar(texto); }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->entrar(u"Ana Souza"_s, u"ana.souza"_s);
        m_model = std::make_unique<EstornoModel>(m_amb->servicos());
    }

    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    // Whatever the fields hold goes out as it stands, in the record's key order, with the user's name; the
    // answer decides the toast, and nothing is reset either way.
    void theReversalSendsTheFieldsAsTheyStand_data()
    {
        QTest::addColumn<bool>("escolhido"); // block 3 and lot 7, or nothing
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QStringList>("esperado");

        QTest::newRow("nothing chosen, the field's text untrimmed, refused")
            << false << u" sbx01 "_s << u"Unit não armazenada"_s
            << uR"({"idblocorecebimento":0,"idloterecebimento":0,"codigobarraunit":" SBX01 ","observacao":"Avaria leve","usuario":"Ana Souza","nomeposicao":""})"_s
            << QStringList{u"vermelho 3000: Unit não armazenada"_s};
        QTest::newRow("an empty field, accepted")
            << true << QString() << u"OK"_s
            << uR"({"idblocorecebimento":3,"idloterecebimento":7,"codigobarraunit":"","observacao":"Avaria leve","usuario":"Ana Souza","nomeposicao":""})"_s
            << QStringList{u"verde 4000: Unit movimentada com sucesso!"_s};
        QTest::newRow("chosen, accepted")
            << true << u"SBX0000001"_s << u"OK"_s
            << uR"({"idblocorecebimento":3,"idloterecebimento":7,"codigobarraunit":"SBX0000001","observacao":"Avaria leve","usuario":"Ana Souza","nomeposicao":""})"_s
            << QStringList{u"verde 4000: Unit movimentada com sucesso!"_s};
        QTest::newRow("an answer that only starts with OK is a refusal")
            << true << u"SBX0000001"_s << u"OK, mas não"_s
            << uR"({"idblocorecebimento":3,"idloterecebimento":7,"codigobarraunit":"SBX0000001","observacao":"Avaria leve","usuario":"Ana Souza","nomeposicao":""})"_s
            << QStringList{u"vermelho 3000: OK, mas não"_s};
    }

    void theReversalSendsTheFieldsAsTheyStand()
    {
        QFETCH(bool, escolhido);
        QFETCH(QString, digitado);
        QFETCH(QString, resposta);
        QFETCH(QString, corpo);
        QFETCH(QStringList, esperado);

        m_amb->servidor.setReply("PUT", estornar, textReply(resposta.toStdString()));
        if (escolhido) {
            m_model->setSelectedBloco(bloco(3));
            m_model->setSelectedLote(lote(7));
        }
        digitar(digitado);
        m_model->setObservacao(u"Avaria leve"_s);
        QSignalSpy foco(m_model.get(), &EstornoModel::focoNaUnit);

        aguardar(m_model->setEstorno());
        const auto pedidos = m_amb->pedidos(estornar);
        QCOMPARE(pedidos.size(), size_t(1));
        QCOMPARE(QString::fromStdString(pedidos.at(0).body), corpo);
        QCOMPARE(toasts(), esperado);
        const bool aceito = resposta == u"OK";
        QCOMPARE(m_amb->ui.sons, aceito ? QStringList() : QStringList{UiPort::somAlerta});
        QCOMPARE(foco.size(), aceito ? 1 : 0);
        // Every field keeps its value, ready for a correction or the next code.
        QCOMPARE(m_model->unitController()->text(), digitado.toUpper());
        QCOMPARE(m_model->observacao(), u"Avaria leve"_s);
        QCOMPARE(m_model->selectedLote().id, escolhido ? qint64(7) : qint64(0));
    }

    // A press while the first reversal waits for its answer sends nothing; once answered, the button works again.
    void aSecondPressWhileBusySendsNothing()
    {
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("PUT", estornar, fake::heldUntilReleased(textReply("OK"), hold));
        QSignalSpy processando(m_model.get(), &EstornoModel::processandoChanged);

        m_model->confirmar();
        QVERIFY(m_model->processando());
        QTRY_COMPARE(m_amb->pedidos(estornar).size(), size_t(1));
        m_model->confirmar();
        nadaAconteceEm(50ms); // a second reversal, had the press gone through, reaches the back end in this time
        hold->release();
        QTRY_VERIFY(!m_model->processando());
        QCOMPARE(m_amb->pedidos(estornar).size(), size_t(1));
        QCOMPARE(processando.size(), 2);

        m_model->confirmar();
        QTRY_COMPARE(m_amb->pedidos(estornar).size(), size_t(2));
        QTRY_VERIFY(!m_model->processando());
    }

    // The field has no confirm action: Enter only trims, whatever the field holds, and sends nothing.
    void enterInTheUnitFieldSendsNothing()
    {
        m_amb->servidor.setReply("PUT", estornar, textReply("OK"));
        m_model->setSelectedBloco(bloco(3));
        m_model->setSelectedLote(lote(7));
        digitar(u" sbx0000001 "_s);
        QCOMPARE(m_model->unitController()->text(), u" SBX0000001 "_s);
        m_model->unitController()->terminarEdicao();
        nadaAconteceEm(50ms); // a reversal, had Enter started one, reaches the back end in this time
        QCOMPARE(m_model->unitController()->text(), u"SBX0000001"_s);
        QVERIFY(m_amb->servidor.requests().empty());
        QVERIFY(m_amb->ui.toasts.isEmpty());
    }

    // The unit field waits for a lot; a block choice empties the lot, and the lots asked are the block's.
    void aBlockChoiceEmptiesTheLot()
    {
        QVERIFY(!m_model->unitHabilitada());
        m_model->setSelectedBloco(bloco(3));
        m_model->setSelectedLote(lote(7));
        QVERIFY(m_model->unitHabilitada());
        m_model->setSelectedBloco(bloco(4));
        QCOMPARE(m_model->selectedLote().id, qint64(0));
        QVERIFY(m_model->loteDropdown()->escolhaVazia());
        QVERIFY(!m_model->unitHabilitada());
    }

    // The screen closed while its reversal is out: the answer, accepted or refused, is dropped and logged under
    // the reversal's category, and the clerk, now elsewhere, is shown nothing.
    void anAnswerForAClosedScreenIsDropped_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::newRow("accepted") << u"OK"_s;
        QTest::newRow("refused") << u"Unit não pertence ao lote"_s;
    }

    void anAnswerForAClosedScreenIsDropped()
    {
        QFETCH(QString, resposta);
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("PUT", estornar, fake::heldUntilReleased(textReply(resposta.toStdString()), hold));
        m_model->setSelectedBloco(bloco(3));
        m_model->setSelectedLote(lote(7));
        digitar(u"SBX0000001"_s);
        const CapturaDeLog log("dromik.estorno");

        m_model->confirmar();
        QTRY_COMPARE(m_amb->pedidos(estornar).size(), size_t(1));
        m_model.reset();
        hold->release();
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());

        QVERIFY(m_amb->ui.eventos.isEmpty());
        QCOMPARE(log.linhas().filter(u"dromik.estorno:"_s),
                 QStringList{u"dromik.estorno: answer to the reversal dropped: its owner is gone"_s});
    }
};

DROMIK_TEST_MAIN(TestEstornoModel)
#include "tst_estorno_model.moc"
