// The approval of a consolidated container against the fake back end: when it may be sent, what it sends,
// which answers count as approved, what starts over after it, the photo slots across container choices, a
// double tap, a screen closed mid-approval, two quick line changes and the search of the plan's lines.
#include "linhas_do_plano.h"
#include "support/modelo_de_teste.h"
#include "support/portao.h"
#include "support/programa_de_testes.h"
#include "validar_consolidacao_model.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const itensPath = "/embarquecrud/api/PlanejamentoEstufagem/BookingItemConsolidadas";
const char *const aprovarPath = "/embarquecrud/api/PlanejamentoEstufagem/AprovarEstufagem";

BookingConsolidado linha(qint64 id)
{
    BookingConsolidado b;
    b.id = id;
    b.idSubVao = id + 1;
    b.booking = u"BK-"_s + QString::number(id);
    return b;
}

std::string item(int id, int aprovado = 0, double tara = 3.8)
{
    return nlohmann::json{
        {"id", id},     {"container", "MSKU00000" + std::to_string(id)}, {"tara", tara},
        {"mgw", 30.48}, {"lacre", "LC-" + std::to_string(id)},           {"estufagemAprovada", aprovado}}
        .dump();
}

std::string lista(const std::vector<std::string> &itens)
{
    nlohmann::json json = nlohmann::json::array();
    for (const std::string &i : itens)
        json.push_back(nlohmann::json::parse(i));
    return json.dump();
}

QByteArray foto(int slot)
{
    return "picture " + QByteArray::number(slot);
}

} // namespace

class TestValidarConsolidacaoModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<ValidarConsolidacaoModel> m_model;

    void escolherLinha(const BookingConsolidado &l, const std::string &itens)
    {
        m_amb->servidor.setReply("GET", itensPath, jsonReply(itens));
        m_model->setBooking(l);
        QTRY_VERIFY(!m_model->carregando());
        QCOMPARE(m_model->bookingSelecionado()->id, l.id);
    }

    void escolherItem(qint64 id)
    {
        for (const BookingItemConsolidadoModel &i : m_model->itens()) {
            if (i.id == id)
                m_model->setItem(i);
        }
        QCOMPARE(m_model->itemSelecionado()->id, id);
    }

    void tirarFotos(const QList<int> &slots)
    {
        for (const int slot : slots)
            m_model->addImageFoto(slot, foto(slot));
    }

    void aprovar()
    {
        m_model->aprovarItem();
        QVERIFY(m_model->carregando());
        QTRY_VERIFY(!m_model->carregando());
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_model = std::make_unique<ValidarConsolidacaoModel>(m_amb->servicos());
    }

    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    // APROVAR needs a container and five photos at least; the pending panel says what is missing, in order.
    void approvalNeedsAContainerAndFivePhotos_data()
    {
        QTest::addColumn<bool>("comContainer");
        QTest::addColumn<QList<int>>("slots");
        QTest::addColumn<bool>("pode");
        QTest::addColumn<QStringList>("pendencias");
        const QString semContainer = u"Selecione um contêiner para validar"_s;
        const QString semFotos = u"Registre pelo menos 5 fotos do contêiner."_s;
        QTest::newRow("nothing") << false << QList<int>{} << false << QStringList{semContainer, semFotos};
        QTest::newRow("no container, 5 photos")
            << false << QList<int>{1, 2, 3, 4, 5} << false << QStringList{semContainer};
        QTest::newRow("4 photos") << true << QList<int>{1, 2, 4, 6} << false << QStringList{semFotos};
        QTest::newRow("5 photos") << true << QList<int>{1, 2, 3, 5, 6} << true << QStringList{};
        QTest::newRow("6 photos") << true << QList<int>{1, 2, 3, 4, 5, 6} << true << QStringList{};
    }

    void approvalNeedsAContainerAndFivePhotos()
    {
        QFETCH(bool, comContainer);
        QFETCH(QList<int>, slots);
        QFETCH(bool, pode);
        QFETCH(QStringList, pendencias);

        escolherLinha(linha(9100), lista({item(11), item(12)}));
        tirarFotos(slots);
        if (comContainer)
            escolherItem(11);
        QCOMPARE(m_model->fotosRegistradas(), int(slots.size()));
        QCOMPARE(m_model->miniaturas().size(), slots.size());
        QCOMPARE(m_model->podeAprovar(), pode);
        QCOMPARE(m_model->pendencias(), pendencias);

        // A slot takes one picture: the count never passes 6, and a removal empties the slot.
        tirarFotos({1, 2, 3, 4, 5, 6});
        QCOMPARE(m_model->fotosRegistradas(), 6);
        m_model->removerFoto(3);
        QCOMPARE(m_model->fotosRegistradas(), 5);
        QVERIFY(!m_model->fotos()[2]);
    }

    // An empty slot goes as "", the others as their pictures in base64, slot 1 first.
    void theApprovalSendsTheSixSlots()
    {
        escolherLinha(linha(9100), lista({item(11), item(12)}));
        escolherItem(12);
        tirarFotos({1, 2, 3, 5, 6});
        m_amb->servidor.setReply("PUT", aprovarPath, jsonReply("true"));
        aprovar();

        const auto pedidos = m_amb->pedidos(aprovarPath);
        QCOMPARE(pedidos.size(), size_t(1));
        const nlohmann::ordered_json esperado = {{"idBookingItem", 12},
                                                 {"fotos",
                                                  {{{"foto1", foto(1).toBase64().toStdString()},
                                                    {"foto2", foto(2).toBase64().toStdString()},
                                                    {"foto3", foto(3).toBase64().toStdString()},
                                                    {"foto4", ""},
                                                    {"foto5", foto(5).toBase64().toStdString()},
                                                    {"foto6", foto(6).toBase64().toStdString()}}}}};
        QCOMPARE(QString::fromStdString(pedidos.front().body), QString::fromStdString(esperado.dump()));
    }

    // Only 200 approves; any other answer shows "Erro" and keeps everything for another try.
    void onlyStatus200Approves_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("toast");
        QTest::newRow("200") << 200 << u"pt"_s << u"verde 3000: Sucesso"_s;
        QTest::newRow("200, es") << 200 << u"es"_s << u"verde 3000: Éxito"_s;
        QTest::newRow("204") << 204 << u"pt"_s << u"vermelho 3000: Erro"_s;
        QTest::newRow("400, en") << 400 << u"en"_s << u"vermelho 3000: Error"_s;
    }

    void onlyStatus200Approves()
    {
        QFETCH(int, status);
        QFETCH(QString, idioma);
        QFETCH(QString, toast);

        m_amb->settings.changeLocale(idioma);
        escolherLinha(linha(9100), lista({item(11), item(12)}));
        escolherItem(11);
        tirarFotos({1, 2, 3, 4, 5});
        m_amb->servidor.setReply("PUT", aprovarPath, jsonReply(status == 204 ? "" : "true", status));
        m_amb->servidor.setReply("GET", itensPath, jsonReply(lista({item(11, 1), item(12)})));
        m_amb->servidor.clearRequests();
        aprovar();

        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{toast});
        const bool aprovado = status == 200;
        QCOMPARE(m_amb->pedidos(itensPath).size(), size_t(aprovado ? 1 : 0));
        QCOMPARE(m_model->itemSelecionado().has_value(), !aprovado);
        QCOMPARE(m_model->fotosRegistradas(), aprovado ? 0 : 5);
        QCOMPARE(m_model->containerTexto(), aprovado ? QString() : u"MSKU0000011"_s);
    }

    // After an approval: with nothing left to approve both pickers start over; otherwise the line stays with
    // its reloaded containers, and the container, its fields and the slots are emptied.
    void afterAnApprovalTheNextChoiceStartsOver_data()
    {
        QTest::addColumn<std::string>("recarga");
        QTest::addColumn<int>("statusRecarga");
        QTest::addColumn<bool>("linhaFica");
        QTest::newRow("last unapproved") << lista({item(11, 1), item(12, 1)}) << 200 << false;
        QTest::newRow("no container left") << lista({}) << 200 << false;
        QTest::newRow("one of several") << lista({item(11, 1), item(12)}) << 200 << true;
        QTest::newRow("reload fails") << std::string("erro") << 500 << false;
    }

    void afterAnApprovalTheNextChoiceStartsOver()
    {
        QFETCH(std::string, recarga);
        QFETCH(int, statusRecarga);
        QFETCH(bool, linhaFica);

        escolherLinha(linha(9100), lista({item(11), item(12, linhaFica ? 0 : 1)}));
        escolherItem(11);
        QVERIFY(m_model->linhas()->escolhida());
        QVERIFY(m_model->containers()->escolhida());
        tirarFotos({1, 2, 3, 4, 5, 6});
        m_amb->servidor.setReply("PUT", aprovarPath, jsonReply("true"));
        m_amb->servidor.setReply("GET", itensPath, jsonReply(recarga, statusRecarga));
        aprovar();

        QCOMPARE(m_model->bookingSelecionado().has_value(), linhaFica);
        QCOMPARE(bool(m_model->linhas()->escolhida()), linhaFica);
        QCOMPARE(m_model->itens().size(), qsizetype(linhaFica ? 2 : 0));
        if (linhaFica)
            QCOMPARE(m_model->itens().first().estufagemAprovada, qint64(1));
        QVERIFY(!m_model->itemSelecionado());
        QVERIFY(!m_model->containers()->escolhida());
        QCOMPARE(m_model->fotosRegistradas(), 0);
        QCOMPARE(m_model->containerTexto(), QString());
        QCOMPARE(m_model->seloTexto(), QString());
        QCOMPARE(m_model->mgwTexto(), QString());
    }

    // Another container of the line chosen while the approval runs stands as chosen after it, with its photos.
    void aContainerChosenDuringTheApprovalStays()
    {
        escolherLinha(linha(9100), lista({item(11), item(12), item(13)}));
        escolherItem(11);
        tirarFotos({1, 2, 3, 4, 5, 6});
        m_amb->servidor.setReply("PUT", aprovarPath, jsonReply("true", 200, std::chrono::milliseconds(300)));
        m_amb->servidor.setReply("GET", itensPath, jsonReply(lista({item(11, 1), item(12), item(13)})));
        m_model->aprovarItem();
        QVERIFY(m_model->carregando());
        escolherItem(13);
        tirarFotos({1});
        QTRY_VERIFY(!m_model->carregando());
        QTRY_COMPARE(m_model->itens().first().estufagemAprovada, qint64(1));
        QVERIFY(m_model->itemSelecionado());
        QCOMPARE(m_model->itemSelecionado()->id, qint64(13));
        QCOMPARE(m_model->containerTexto(), u"MSKU0000013"_s);
        QCOMPARE(m_model->fotosRegistradas(), 1);
    }

    // Photos taken before a container is chosen stay with it; moving to another container empties the
    // slots, and another line empties them too. The fields show the chosen container ("0.0" without a tare).
    void theSlotsBelongToOneContainer()
    {
        escolherLinha(linha(9100), lista({item(11, 0, 0), item(12, 0, 2.2)}));
        tirarFotos({1, 2});
        escolherItem(11);
        QCOMPARE(m_model->fotosRegistradas(), 2);
        QCOMPARE(m_model->taraTexto(), u"0.0"_s);
        QCOMPARE(m_model->mgwTexto(), u"30.48"_s);
        QCOMPARE(m_model->seloTexto(), u"LC-11"_s);
        QCOMPARE(m_model->containers()->escolhida()->chave, u"11"_s);

        escolherItem(11); // the same container again
        QCOMPARE(m_model->fotosRegistradas(), 2);
        escolherItem(12);
        QCOMPARE(m_model->fotosRegistradas(), 0);
        QCOMPARE(m_model->taraTexto(), u"2.2"_s);
        QCOMPARE(m_model->containers()->escolhida()->chave, u"12"_s);

        tirarFotos({3});
        escolherLinha(linha(9200), lista({item(21)}));
        QCOMPARE(m_model->fotosRegistradas(), 0);
        QVERIFY(!m_model->itemSelecionado());
        QVERIFY(!m_model->containers()->escolhida());
        QCOMPARE(m_model->taraTexto(), QString());
    }

    // A picture asked for before the slots were emptied (another container chosen) never lands; the next
    // one does, in the slot it was asked for.
    void aPictureForSlotsSinceEmptiedIsDropped()
    {
        escolherLinha(linha(9100), lista({item(11), item(12)}));
        escolherItem(11);
        Portao portao;
        m_amb->camera.portao = &portao;
        m_amb->camera.fotos.push_back(QByteArray("JPEG-TARDIA"));
        m_amb->ui.valoresDialogo = {0, 0};
        m_model->adicionarFoto(4);
        QTRY_COMPARE(m_amb->camera.pedidos, QStringList{u"permissao"_s});
        portao.abrir();
        QTRY_COMPARE(m_amb->camera.pedidos.size(), 2);
        escolherItem(12);
        QVERIFY(passarPeloPortao(portao)); // the late picture has come back
        QCOMPARE(m_model->fotosRegistradas(), 0);

        m_amb->camera.portao = nullptr;
        m_amb->camera.fotos.push_back(QByteArray("JPEG-NOVA"));
        m_amb->ui.valoresDialogo = {0, 0};
        m_model->adicionarFoto(4);
        QTRY_COMPARE(m_model->fotos()[3], std::optional(QByteArray("JPEG-NOVA")));
        QCOMPARE(m_model->fotosRegistradas(), 1);
    }

    // The same line again loads nothing; no line empties the containers without a call.
    void theSameLineLoadsNothing()
    {
        escolherLinha(linha(9100), lista({item(11)}));
        m_amb->servidor.clearRequests();
        m_model->setBooking(linha(9100));
        QVERIFY(!m_model->carregando());
        m_model->setBooking(std::nullopt);
        QVERIFY(m_model->itens().isEmpty());
        QVERIFY(!m_model->linhas()->escolhida());
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QVERIFY(m_amb->servidor.requests().empty());
    }

    // A second tap while the approval runs sends nothing more.
    void aDoubleTapSendsOneApproval()
    {
        escolherLinha(linha(9100), lista({item(11), item(12)}));
        escolherItem(11);
        tirarFotos({1, 2, 3, 4, 5});
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("PUT", aprovarPath, fake::heldUntilReleased(jsonReply("true"), segura));
        m_model->aprovarItem();
        QTRY_COMPARE(m_amb->pedidos(aprovarPath).size(), size_t(1));
        m_model->aprovarItem();
        segura->release();
        QTRY_VERIFY(!m_model->carregando());
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QCOMPARE(m_amb->pedidos(aprovarPath).size(), size_t(1));
    }

    // The screen closed while the approval is out: whatever its answer (approved, refused, or none at all),
    // nothing is shown and the line's containers are not asked for again.
    void aScreenClosedMidApprovalGoesNoFurther_data()
    {
        QTest::addColumn<int>("status"); // 0: the connection drops
        QTest::newRow("approved") << 200;
        QTest::newRow("refused") << 400;
        QTest::newRow("no answer") << 0;
    }

    void aScreenClosedMidApprovalGoesNoFurther()
    {
        QFETCH(int, status);
        escolherLinha(linha(9100), lista({item(11), item(12)}));
        escolherItem(11);
        tirarFotos({1, 2, 3, 4, 5});
        auto segura = std::make_shared<fake::ReplyHold>();
        const fake::ScriptedReply resposta
            = status == 0 ? fake::ScriptedReply{.dropConnection = true} : jsonReply("true", status);
        m_amb->servidor.setReply("PUT", aprovarPath, fake::heldUntilReleased(resposta, segura));
        m_amb->servidor.setReply("GET", itensPath, jsonReply(lista({item(11, 1), item(12)})));
        m_amb->servidor.clearRequests();
        m_model->aprovarItem();
        QTRY_COMPARE(m_amb->pedidos(aprovarPath).size(), size_t(1));

        m_model.reset();
        segura->release();
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QCOMPARE(m_amb->servidor.requests().size(), size_t(1));
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList());
    }

    // Two quick line changes: the first line's late containers never land, and the loading bar ends with
    // the second line's load.
    void onlyTheLatestLinesContainersLand()
    {
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setHandler([segura](const fake::RecordedRequest &r) {
            if (r.path() != itensPath)
                return textReply("no route", 404);
            if (r.query().find("idBooking=1&") != std::string::npos)
                return fake::heldUntilReleased(jsonReply(lista({item(11)})), segura);
            return jsonReply(lista({item(21), item(22)}));
        });
        m_model->setBooking(linha(1));
        QTRY_COMPARE(m_amb->pedidos(itensPath).size(), size_t(1));
        m_model->setBooking(linha(2));
        QVERIFY(m_model->carregando());
        QTRY_COMPARE(m_model->itens().size(), qsizetype(2));
        QVERIFY(!m_model->carregando());

        segura->release();
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty()); // the first line's answer has come and been handled
        QCOMPARE(m_model->itens().size(), qsizetype(2));
        QCOMPARE(m_model->itens().first().id, qint64(21));
        QVERIFY(!m_model->carregando());
    }

    // The plan's lines are kept by their id as typed, or by their booking or client, ignoring case.
    void theLineSearchTakesIdBookingOrClient_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("busca");
        QTest::addColumn<bool>("fica");
        QTest::newRow("id holds 12") << qint64(9120) << u"Papel do Sul"_s << u"12"_s << true;
        QTest::newRow("client holds 12") << qint64(300) << u"Armazém 12"_s << u"12"_s << true;
        QTest::newRow("neither") << qint64(301) << u"Papel do Sul"_s << u"12"_s << false;
        QTest::newRow("client, other case") << qint64(5) << u"Celulose Atlântica"_s << u"ATLÂN"_s << true;
        QTest::newRow("booking, other case") << qint64(5) << u"Papel"_s << u"bk-5"_s << true;
        QTest::newRow("id as typed") << qint64(12) << u"Papel"_s << u" 12"_s << false;
        QTest::newRow("empty search") << qint64(7) << QString() << QString() << true;
    }

    void theLineSearchTakesIdBookingOrClient()
    {
        QFETCH(qint64, id);
        QFETCH(QString, cliente);
        QFETCH(QString, busca);
        QFETCH(bool, fica);
        BookingConsolidado l = linha(id);
        l.cliente = cliente;
        QCOMPARE(linhaDoPlanoNaBusca(l, busca), fica);
    }
};

DROMIK_TEST_MAIN(TestValidarConsolidacaoModel)
#include "tst_validar_consolidacao_model.moc"
