// Both lot movement models against the fake back end with the recording UI port: the product check of a read
// after its lookup, a lookup answered 401, the moves one at a time with the lot (and block) of their turn, when
// the unit field is enabled, and codes typed in lower case.
#include "movimentacao_brask_model.h"
#include "movimentacao_model.h"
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

const char *const consulta = "/recebimentoread/api/Dromik/GetConsultaDromikUnit";
const char *const mover = "/recebimentocrud/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagem";
const char *const moverBrask = "/recebimentocrud/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagemBrask";

const QString naoEncontrada = u"Unit não encontrada"_s;
const QString outroProduto = u"Produto da Unit Diferente do Selecionado"_s;
const QString movida = u"Unit movimentada com sucesso!"_s;

// The lookup's answer: one record of `material`, or none.
std::string registroDaUnit(const std::optional<QString> &material)
{
    if (!material)
        return "[]";
    return R"([{"unit":"SBX0000001","material":")" + material->toStdString() + R"("}])";
}

Lote lote(qint64 id)
{
    Lote l;
    l.id = id;
    l.descricao = u"Lote "_s + QString::number(id);
    return l;
}

Bloco bloco(qint64 id, std::optional<qint64> isheaparea)
{
    Bloco b;
    b.id = id;
    b.descricao = u"Quadra "_s + QString::number(id);
    b.isheaparea = isheaparea;
    return b;
}

Produto produto(const QString &descricao)
{
    return Produto{.id = 301, .descricao = descricao, .sigla = u"BOB"_s, .codigo = u"P-301"_s};
}

} // namespace

class TestMovimentacaoModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<MovimentacaoBase> m_model;

    void criar(bool brask)
    {
        m_model.reset();
        if (brask)
            m_model = std::make_unique<MovimentacaoBraskModel>(m_amb->servicos());
        else
            m_model = std::make_unique<MovimentacaoModel>(m_amb->servicos());
    }

    [[nodiscard]] std::vector<fake::RecordedRequest> moves(bool brask) const
    {
        return m_amb->pedidos(brask ? moverBrask : mover);
    }

    [[nodiscard]] QStringList toasts() const
    {
        QStringList textos;
        for (const Toast &toast : m_amb->ui.toasts)
            textos << (toast.cor == AppTheme::successColor() ? u"verde: "_s : u"vermelho: "_s) + toast.texto;
        return textos;
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.username = u"ana.souza"_s;
        m_amb->cliente.sessao.abrir(dados);
        criar(false);
    }

    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    // Every read is looked up; with a product chosen, only a unit of exactly that product is moved. The
    // server's answer other than "OK" is shown as it came.
    void aReadIsCheckedAgainstTheProduct_data()
    {
        QTest::addColumn<std::optional<QString>>("escolhido"); // the product's descricao
        QTest::addColumn<std::optional<QString>>("material"); // of the lookup; none: not found
        QTest::addColumn<QString>("resposta"); // of the move
        QTest::addColumn<QStringList>("esperado"); // the toasts
        QTest::addColumn<bool>("enviada");

        using Texto = std::optional<QString>;
        const QString bobina = u"Bobina de aço"_s;
        QTest::newRow("no product, an unknown unit: moved")
            << Texto() << Texto() << u"OK"_s << QStringList{u"verde: "_s + movida} << true;
        QTest::newRow("no product, the server's refusal as it came")
            << Texto() << Texto(bobina) << u"Lote cheio"_s << QStringList{u"vermelho: Lote cheio"_s} << true;
        QTest::newRow("a product, nothing found: refused")
            << Texto(bobina) << Texto() << u"OK"_s << QStringList{u"vermelho: "_s + naoEncontrada} << false;
        QTest::newRow("a product, the material in other letter case: refused")
            << Texto(bobina) << Texto(u"BOBINA DE AÇO"_s) << u"OK"_s << QStringList{u"vermelho: "_s + outroProduto}
            << false;
        QTest::newRow("a product, another material: refused")
            << Texto(bobina) << Texto(u"Celulose"_s) << u"OK"_s << QStringList{u"vermelho: "_s + outroProduto} << false;
        QTest::newRow("a product, the same material: moved")
            << Texto(bobina) << Texto(bobina) << u"OK"_s << QStringList{u"verde: "_s + movida} << true;
    }

    void aReadIsCheckedAgainstTheProduct()
    {
        QFETCH(std::optional<QString>, escolhido);
        QFETCH(std::optional<QString>, material);
        QFETCH(QString, resposta);
        QFETCH(QStringList, esperado);
        QFETCH(bool, enviada);

        m_amb->servidor.setReply("GET", consulta, jsonReply(registroDaUnit(material)));
        m_amb->servidor.setReply("PUT", mover, textReply(resposta.toStdString(), resposta == u"OK" ? 200 : 400));
        m_model->setSelectedLote(lote(7));
        if (escolhido)
            m_model->setProduto(produto(*escolhido));
        QSignalSpy foco(m_model.get(), &MovimentacaoBase::focoNaUnit);

        aguardar(m_model->onEnterUnit(u"SBX0000001"_s));
        QCOMPARE(m_amb->pedidos(consulta).size(), size_t(1));
        QCOMPARE(m_amb->pedidos(consulta).at(0).query(), "codigobarra=SBX0000001");
        QCOMPARE(moves(false).size(), size_t(enviada ? 1 : 0));
        QCOMPARE(toasts(), esperado);
        const bool aceita = enviada && resposta == u"OK";
        QCOMPARE(m_amb->ui.sons, aceita ? QStringList() : QStringList{UiPort::somAlerta});
        QCOMPARE(foco.size(), aceita ? 1 : 0);
        for (const Toast &toast : m_amb->ui.toasts) {
            QCOMPARE(toast.duracaoMs, 2000);
            QCOMPARE(toast.posicao, Toast::Posicao::BaixoCentro);
        }
        // Nothing is reset after a read.
        QCOMPARE(m_model->selectedLote().id, qint64(7));
        QCOMPARE(m_model->produto().has_value(), escolhido.has_value());
    }

    // A lookup answered 401 ends its read without a word, with a product or not; the next code goes on.
    void aLookupRefusedWith401EndsTheReadSilently_data()
    {
        QTest::addColumn<bool>("comProduto");
        QTest::newRow("no product") << false;
        QTest::newRow("a product") << true;
    }

    void aLookupRefusedWith401EndsTheReadSilently()
    {
        QFETCH(bool, comProduto);
        m_amb->servidor.setHandler([](const fake::RecordedRequest &r) {
            if (r.path() == consulta)
                return r.query().find("SBX0000001") != std::string::npos ? textReply("Unauthorized", 401)
                                                                         : jsonReply(registroDaUnit(u"Bobina"_s));
            if (r.path() == mover)
                return textReply("OK");
            return textReply("no route", 404);
        });
        m_model->setSelectedLote(lote(7));
        if (comProduto)
            m_model->setProduto(produto(u"Bobina"_s));

        aguardar(m_model->onEnterUnit(u"SBX0000001"_s));
        QVERIFY(m_amb->ui.toasts.isEmpty());
        QVERIFY(m_amb->ui.sons.isEmpty());
        QCOMPARE(moves(false).size(), size_t(0));

        aguardar(m_model->onEnterUnit(u"SBX0000002"_s));
        QCOMPARE(moves(false).size(), size_t(1));
        QCOMPARE(toasts(), QStringList{u"verde: "_s + movida});
    }

    // Two codes confirmed at once: the second move leaves only after the first one's reply, and with the lot
    // (and block) chosen by then, read when its turn comes.
    void theMovesGoOneAtATimeWithTheLotOfTheirTurn_data()
    {
        QTest::addColumn<bool>("brask");
        QTest::addColumn<QStringList>("esperado"); // the queries of the two moves
        QTest::newRow("plain") << false
                               << QStringList{u"codigoBarraUnit=SBX0000001&idLoteDestino=7&usuario=ana.souza"_s,
                                              u"codigoBarraUnit=SBX0000002&idLoteDestino=8&usuario=ana.souza"_s};
        QTest::newRow("Brask") << true
                               << QStringList{
                                      u"codigoBarraUnit=SBX0000001&idLoteDestino=7&usuario=ana.souza&idbloco=3"_s,
                                      u"codigoBarraUnit=SBX0000002&idLoteDestino=8&usuario=ana.souza&idbloco=3"_s};
    }

    void theMovesGoOneAtATimeWithTheLotOfTheirTurn()
    {
        QFETCH(bool, brask);
        QFETCH(QStringList, esperado);
        criar(brask);
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("GET", consulta, jsonReply(registroDaUnit(std::nullopt)));
        m_amb->servidor.setReply("PUT", brask ? moverBrask : mover, fake::heldUntilReleased(textReply("OK"), hold));
        m_model->setSelectedBloco(bloco(3, 0));
        m_model->setSelectedLote(lote(7));

        // The field hands the codes on one at a time, as a scanner confirms them.
        UnitInputController *unit = m_model->unitController();
        unit->editar(u"SBX0000001"_s);
        unit->terminarEdicao();
        unit->editar(u"SBX0000002"_s);
        unit->terminarEdicao();
        QTRY_COMPARE(moves(brask).size(), size_t(1));
        nadaAconteceEm(50ms); // the second move, were it not queued behind the first reply, goes out in this time
        QCOMPARE(moves(brask).size(), size_t(1)); // the second waits for the first reply
        m_model->setSelectedLote(lote(8));
        hold->release();
        QTRY_COMPARE(moves(brask).size(), size_t(2));
        QTRY_COMPARE(m_amb->ui.toasts.size(), 2);

        QStringList queries;
        for (const fake::RecordedRequest &r : moves(brask))
            queries << QString::fromStdString(r.query());
        QCOMPARE(queries, esperado);
        // The second lookup came after the first reply too.
        const std::vector<fake::RecordedRequest> todos = m_amb->servidor.requests();
        QCOMPARE(todos.size(), size_t(4));
        QCOMPARE(todos.at(2).path(), std::string(consulta));
    }

    // The unit field waits for a lot; on the Brask screen a heap-area block alone is enough. A block choice
    // empties the lot.
    void theUnitFieldIsEnabledByALotOrAHeapArea_data()
    {
        QTest::addColumn<bool>("brask");
        QTest::addColumn<qint64>("idlote");
        QTest::addColumn<std::optional<qint64>>("isheaparea");
        QTest::addColumn<bool>("habilitada");

        for (const bool brask : {false, true}) {
            const char *tela = brask ? "Brask" : "plain";
            for (const std::optional<qint64> pilha :
                 {std::optional<qint64>(), std::optional<qint64>(0), std::optional<qint64>(1)}) {
                const QString marca = pilha ? u"isheaparea "_s + QString::number(*pilha) : u"no isheaparea"_s;
                for (const qint64 idlote : {qint64(0), qint64(5)}) {
                    const bool habilitada = idlote != 0 || (brask && pilha == 1);
                    QTest::addRow("%s, lot %lld, %s", tela, static_cast<long long>(idlote), qPrintable(marca))
                        << brask << idlote << pilha << habilitada;
                }
            }
        }
    }

    void theUnitFieldIsEnabledByALotOrAHeapArea()
    {
        QFETCH(bool, brask);
        QFETCH(qint64, idlote);
        QFETCH(std::optional<qint64>, isheaparea);
        QFETCH(bool, habilitada);
        criar(brask);
        QVERIFY(!m_model->unitHabilitada()); // nothing chosen at the start

        m_model->setSelectedBloco(bloco(3, isheaparea));
        m_model->setSelectedLote(lote(idlote));
        QCOMPARE(m_model->unitHabilitada(), habilitada);

        // The same block again: the lot goes, and with it what only the lot enabled.
        QSignalSpy changed(m_model.get(), &MovimentacaoBase::changed);
        m_model->setSelectedBloco(bloco(3, isheaparea));
        QCOMPARE(m_model->selectedLote().id, qint64(0));
        QVERIFY(m_model->loteDropdown()->escolhaVazia());
        QCOMPARE(m_model->unitHabilitada(), brask && isheaparea == 1);
        QVERIFY(!changed.isEmpty());
    }

    // Letters typed in lower case show in capitals and go out so, to the lookup and the move.
    void lowerCaseTypedGoesOutInCapitals()
    {
        m_amb->servidor.setReply("GET", consulta, jsonReply(registroDaUnit(std::nullopt)));
        m_amb->servidor.setReply("PUT", mover, textReply("OK"));
        m_model->setSelectedLote(lote(7));
        UnitInputController *unit = m_model->unitController();
        unit->editar(u"sbx000000a"_s);
        QCOMPARE(unit->text(), u"SBX000000A"_s);
        unit->terminarEdicao();
        QTRY_COMPARE(moves(false).size(), size_t(1));
        QCOMPARE(m_amb->pedidos(consulta).at(0).query(), "codigobarra=SBX000000A");
        QCOMPARE(moves(false).at(0).query(), "codigoBarraUnit=SBX000000A&idLoteDestino=7&usuario=ana.souza");
    }

    // The product's clear button switches the check off for the reads that follow.
    void clearingTheProductSwitchesTheCheckOff()
    {
        m_amb->servidor.setReply("GET", consulta, jsonReply(registroDaUnit(u"Celulose"_s)));
        m_amb->servidor.setReply("PUT", mover, textReply("OK"));
        m_model->setSelectedLote(lote(7));
        m_model->produtoDropdown()->escolher(EntradaDropdown{.valor = produto(u"Bobina"_s), .chave = u"301"_s});
        QVERIFY(m_model->temProduto());
        aguardar(m_model->onEnterUnit(u"SBX0000001"_s));
        QCOMPARE(moves(false).size(), size_t(0));

        m_model->limparProduto();
        QVERIFY(!m_model->temProduto());
        QVERIFY(!m_model->produtoDropdown()->temEscolha()); // the field shows nothing
        aguardar(m_model->onEnterUnit(u"SBX0000001"_s));
        QCOMPARE(moves(false).size(), size_t(1));
    }
};

DROMIK_TEST_MAIN(TestMovimentacaoModel)
#include "tst_movimentacao_model.moc"
