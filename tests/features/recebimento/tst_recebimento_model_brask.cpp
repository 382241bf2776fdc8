// Lot receiving by block against the fake back end with the recording UI port: the invoice found by the
// first read, the invoice and the lot let go at a balance of exactly 0, a block choice that empties the lot,
// a failed lookup (a healed one lets the same code through), and a server's refusal that does not hold the next read.
#include "caminhos_recebimento.h"
#include "recebimento_model_brask.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "veiculos_de_teste.h"

#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using caminhos::coletar;
using caminhos::lotePorId;
using caminhos::notaDaUnit;
using caminhos::notaPorId;
using caminhos::unitsDaNota;
using namespace std::chrono_literals;

namespace {

const QString semEspaco = u"Saldo da NF atingido ou Lote sem Espaço"_s;

} // namespace

class TestRecebimentoModelBrask : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<RecebimentoModelBrask> m_model;

    [[nodiscard]] std::vector<fake::RecordedRequest> pedidos(std::string_view path) const
    {
        return m_amb->pedidos(path);
    }

    // Invoice 9 with `quantidade` units of which `recebidas` were received; the server's re-read answers
    // `recebidasDepois`. With `aceita` every send is accepted.
    void nota(qint64 quantidade, qint64 recebidas, qint64 recebidasDepois, bool aceita = true)
    {
        if (aceita)
            m_amb->servidor.setReply("PUT", coletar, textReply("OK"));
        m_amb->servidor.setReply("GET", notaDaUnit, jsonReply(lista(veiculo(9, 2, quantidade, recebidas).toJson())));
        m_amb->servidor.setReply("GET", notaPorId(9),
                                 jsonReply(lista(veiculo(9, 2, quantidade, recebidasDepois).toJson())));
        m_amb->servidor.setReply("GET", unitsDaNota,
                                 jsonReply(unitsJson({u"SBX0000001"_s, u"SBX0000002"_s, u"SBX0000003"_s})));
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->servidor.setReply("GET", lotePorId, jsonReply(lista(lote(21, 10, 3).toJson())));
        m_model = std::make_unique<RecebimentoModelBrask>(m_amb->servicos());
    }

    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    // The first read asks the server for its invoice; the next reads use it without asking.
    void theFirstReadFindsTheInvoice()
    {
        nota(3, 0, 1);
        m_model->setLote(lote(21, 10, 2));
        aguardar(m_model->onEnterUnit(u"SBX0000001"_s));
        QCOMPARE(pedidos(notaDaUnit).size(), size_t(1));
        QCOMPARE(m_model->nf().id, qint64(9));
        QCOMPARE(m_model->nfeController(), u"NS-9"_s);
        QCOMPARE(m_model->produtoController(), u"Celulose"_s);
        QCOMPARE(pedidos(coletar).size(), size_t(1));
        QCOMPARE(m_model->saldoController(), u"2"_s);
        QCOMPARE(m_model->recebidaController(), u"1"_s);
        QVERIFY(!m_model->leituraIniciada()); // the reply has been handled

        aguardar(m_model->onEnterUnit(u"OUTRA-NOTA"_s));
        QCOMPARE(pedidos(notaDaUnit).size(), size_t(1));
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.at(0).texto, u"Unit não pertence a esta NF"_s);
        QCOMPARE(m_model->nf().id, qint64(9)); // kept while its balance is above 0
    }

    // A code typed one character at a time, as a keyboard wedge sends it, is one read: started by the whole
    // code, with no refusal per character, and its invoice's units asked for once.
    void aTypedCodeIsOneRead_data()
    {
        QTest::addColumn<bool>("dezCaracteres");
        QTest::newRow("confirmed on Enter") << false;
        QTest::newRow("confirmed at the tenth character") << true;
    }

    void aTypedCodeIsOneRead()
    {
        QFETCH(bool, dezCaracteres);
        if (dezCaracteres) {
            LoginCompletoV3 dados = sessaoVazia();
            dados.usuario.sistemas = {sistema(12, {UnitInputController::recursoDezDigitos})};
            m_amb->cliente.sessao.abrir(dados);
            m_model = std::make_unique<RecebimentoModelBrask>(m_amb->servicos());
        }
        UnitInputController *campo = m_model->unitController();
        QCOMPARE(campo->confirmarAosDezCaracteres(), dezCaracteres);
        nota(3, 0, 1);
        m_model->setLote(lote(21, 10, 2));

        for (const QChar c : u"SBX0000001"_s)
            campo->editar(campo->text() + c);
        campo->terminarEdicao();
        QTRY_COMPARE(m_model->unitsLidas(), QStringList{u"SBX0000001"_s});
        QTRY_VERIFY(!m_model->leituraIniciada());

        QCOMPARE(pedidos(notaDaUnit).size(), size_t(1));
        QCOMPARE(pedidos(unitsDaNota).size(), size_t(1));
        QCOMPARE(pedidos(coletar).size(), size_t(1));
        QVERIFY(m_amb->ui.dialogos.isEmpty());
        QVERIFY(m_amb->ui.sons.isEmpty());
    }

    // At a balance of exactly 0 the invoice and the lot go, after an acceptance and after a refusal alike.
    void theInvoiceAndTheLotGoAtZero_data()
    {
        QTest::addColumn<qint64>("recebidas"); // of 3, before the read
        QTest::addColumn<qint64>("recebidasDepois");
        QTest::addColumn<int>("envios");
        QTest::addColumn<QString>("dialogo");

        QTest::newRow("the last unit accepted") << qint64(2) << qint64(3) << 1 << QString();
        QTest::newRow("an invoice already complete") << qint64(3) << qint64(3) << 0 << semEspaco;
        QTest::newRow("over-received, not let go") << qint64(4) << qint64(4) << 0 << semEspaco;
    }

    void theInvoiceAndTheLotGoAtZero()
    {
        QFETCH(qint64, recebidas);
        QFETCH(qint64, recebidasDepois);
        QFETCH(int, envios);
        QFETCH(QString, dialogo);

        nota(3, recebidas, recebidasDepois);
        m_model->setLote(lote(21, 10, 2));
        aguardar(m_model->onEnterUnit(u"SBX0000003"_s));
        QCOMPARE(int(pedidos(coletar).size()), envios);
        if (dialogo.isEmpty())
            QVERIFY(m_amb->ui.dialogos.isEmpty());
        else
            QCOMPARE(m_amb->ui.dialogos.at(0).texto, dialogo);

        const bool solta = 3 - recebidasDepois == 0;
        QCOMPARE(m_model->nf().id, solta ? qint64(0) : qint64(9));
        QCOMPARE(m_model->lote().id, solta ? qint64(0) : qint64(21));
        QCOMPARE(m_model->nfeController().isEmpty(), solta);
        QCOMPARE(m_model->saldoController().isEmpty(), solta);
        if (!solta)
            return;
        // The next unit is looked up again and, with no lot, refused.
        aguardar(m_model->onEnterUnit(u"SBX0000001"_s));
        QCOMPARE(pedidos(notaDaUnit).size(), size_t(2));
        QCOMPARE(m_amb->ui.dialogos.last().texto, semEspaco);
    }

    // A block choice empties the lot, even when the lot belongs to the new block.
    void aBlockChoiceEmptiesTheLot()
    {
        Lote l = lote(21, 10, 2);
        Bloco bloco;
        bloco.id = l.idbloco;
        m_model->setLote(l);
        m_model->setSelectedBloco(bloco);
        QCOMPARE(m_model->bloco().id, l.idbloco);
        QCOMPARE(m_model->lote().id, qint64(0));
    }

    void aFailedLookupEndsTheRead_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("dialogo");
        QTest::addColumn<bool>("unitsFalham"); // the invoice is found, its units fail to load

        QTest::newRow("no invoice") << 200 << u"[]"_s << u"pt"_s << u"NF não encontrada"_s << false;
        QTest::newRow("401, Spanish")
            << 401 << u""_s << u"es"_s
            << u"Exception: Recurso no encontrado o no disponible para completar la operación."_s << false;
        QTest::newRow("401, Portuguese")
            << 401 << u""_s << u"pt"_s
            << u"Exception: Recurso não encontrado ou indisponível para concluir a operação."_s << false;
        // Told once, by the load: the read neither asks again nor stacks a second dialog.
        QTest::newRow("the invoice's units fail") << 200 << QString::fromStdString(lista(veiculo(9, 2, 3, 0).toJson()))
                                                  << u"pt"_s << u"Falha ao carregar os dados."_s << true;
    }

    void aFailedLookupEndsTheRead()
    {
        QFETCH(int, status);
        QFETCH(QString, corpo);
        QFETCH(QString, idioma);
        QFETCH(QString, dialogo);
        QFETCH(bool, unitsFalham);

        m_amb->settings.changeLocale(idioma);
        m_amb->servidor.setReply("GET", notaDaUnit,
                                 status == 200 ? jsonReply(corpo.toStdString()) : textReply("Unauthorized", status));
        if (unitsFalham)
            m_amb->servidor.setReply("GET", unitsDaNota, textReply("servidor caiu", 500));
        m_model->setLote(lote(21, 10, 2));
        aguardar(m_model->onEnterUnit(u"SBX0000001"_s));
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        if (!unitsFalham) // the load's own title otherwise
            QCOMPARE(m_amb->ui.dialogos.at(0).titulo,
                     idioma == u"es" ? u"Fallo al Recolectar"_s : u"Falha ao Coletar"_s);
        QCOMPARE(m_amb->ui.dialogos.at(0).texto, dialogo);
        QCOMPARE(pedidos(coletar).size(), size_t(0));
        QCOMPARE(pedidos(unitsDaNota).size(), size_t(unitsFalham ? 1 : 0));
        QCOMPARE(m_model->lote().id, qint64(21)); // no let-go
        if (!unitsFalham)
            return;
        // The lookup heals: the same code, read again, finds the invoice with its balance and is sent.
        nota(3, 0, 1);
        aguardar(m_model->onEnterUnit(u"SBX0000001"_s));
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(pedidos(coletar).size(), size_t(1));
        QCOMPARE(m_model->unitsLidas(), QStringList{u"SBX0000001"_s});
    }

    // The dialog of a refused send stays open while the next read is sent.
    void aRefusalDoesNotHoldTheNextRead()
    {
        m_amb->servidor.setHandler([](const fake::RecordedRequest &r) {
            if (r.path() == coletar)
                return r.body.find("SBX0000001") != std::string::npos ? textReply("Unit bloqueada", 400)
                                                                      : textReply("OK");
            return textReply("no route", 404);
        });
        nota(3, 0, 1, false);
        m_amb->ui.segurarDialogos = true;
        m_model->setLote(lote(21, 10, 2));

        // Not waited for with no end: a read held by its dialog would never end here.
        bool primeiraTerminou = false;
        auto primeira = m_model->onEnterUnit(u"SBX0000001"_s).then([&primeiraTerminou] { primeiraTerminou = true; });
        QTRY_VERIFY(primeiraTerminou);
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.at(0).texto, u"Falha ao coletar Unit: Unit bloqueada"_s);
        QVERIFY(!m_model->leituraIniciada()); // the lot may change again at once
        aguardar(m_model->onEnterUnit(u"SBX0000002"_s));
        QCOMPARE(pedidos(coletar).size(), size_t(2));
        QCOMPARE(m_model->unitsLidas(), QStringList{u"SBX0000002"_s});
        m_amb->ui.responder(true);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestRecebimentoModelBrask)
#include "tst_recebimento_model_brask.moc"
