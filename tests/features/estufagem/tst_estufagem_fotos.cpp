// The stuffing screen's container photos against the fake back end: which key of the server's record fills
// which slot, what goes back when the sheet closes (and when nothing does), a refused save, a load answering
// for a container no longer chosen, and a picture from the camera.
#include "estufagem_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const unitsDoItem = "/armazemread/api/Booking/GetUnitsByBookingItem";
const char *const fotosDoItem = "/armazemread/api/BookingItem/GetFotosContainerByIdBooking";
const char *const gravarFotos = "/armazemread/api/BookingItem/AtualizarFotosContainer";

ContainerPorNomeBooking containerFotos(qint64 id)
{
    ContainerPorNomeBooking c;
    c.id = id;
    c.idbooking = 77;
    c.container = u"MSKU000000"_s + QString::number(id);
    c.qntdporcntr = u"24"_s;
    return c;
}

std::string b64(const char *bytes)
{
    return QByteArray(bytes).toBase64().toStdString();
}

// A photo record as the server writes it, its keys in this order.
std::string registro(std::initializer_list<std::pair<const char *, std::string>> fotos)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto &[chave, texto] : fotos)
        json[chave] = texto;
    return json.dump();
}

// The slots' contents, "-" for an empty one: "F1 - - F4 - -".
QString ocupacao(const EstufagemModel &model)
{
    QStringList partes;
    for (const auto &foto : model.fotos()->imagens())
        partes << (foto ? QString::fromLatin1(*foto) : u"-"_s);
    return partes.join(u' ');
}

QJsonObject corpoDe(const fake::RecordedRequest &pedido)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(pedido.body)).object();
}

} // namespace

class TestEstufagemFotos : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<EstufagemModel> m_model;

    void carregar(const std::string &resposta, bool limparAntes = false)
    {
        m_amb->servidor.setReply("GET", fotosDoItem, jsonReply(resposta));
        aguardar(m_model->fotos()->carregarFotosDoBookingItem(limparAntes));
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.username = u"ana.souza"_s;
        m_amb->cliente.sessao.abrir(dados);
        m_model = std::make_unique<EstufagemModel>(m_amb->servicos());
        m_model->setBooking(BookingAgrupado{.booking = u"BK-001"_s});
        m_amb->servidor.setReply("GET", unitsDoItem, jsonReply("[]"));
        aguardar(m_model->setContainer(containerFotos(901)));
    }

    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    // Which record a reply holds, and which key fills which slot. Slots start as "L1 ... L6" (taken here):
    // a slot the record has no photo for keeps its own.
    void theServersRecord_data()
    {
        QTest::addColumn<std::string>("resposta");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("a record, slots 1 to 3") << registro(
            {{"portafechadaB64", b64("S1")}, {"containerfechadoB64", b64("S2")}, {"meiacargainicialB64", b64("S3")}})
                                                << u"S1 S2 S3 L4 L5 L6"_s;
        QTest::newRow("slot 4 by a zero only") << registro({{"fot04", b64("Z4")}}) << u"L1 L2 L3 Z4 L5 L6"_s;
        QTest::newRow("an empty capital-O key, then the plain one")
            << registro({{"fotO4B64", ""}, {"foto4", b64("P4")}}) << u"L1 L2 L3 P4 L5 L6"_s;
        QTest::newRow("the capital O comes first")
            << registro({{"foto5B64", b64("P5")}, {"fotO5", b64("O5")}}) << u"L1 L2 L3 L4 O5 L6"_s;
        QTest::newRow("letter case counts") << registro({{"FOTO6B64", b64("X6")}}) << u"L1 L2 L3 L4 L5 L6"_s;
        QTest::newRow("a data address") << registro({{"foto6B64", "data:image/jpeg;base64," + b64("D6")}})
                                        << u"L1 L2 L3 L4 L5 D6"_s;
        QTest::newRow("a list: its first record")
            << "[" + registro({{"portafechadaB64", b64("A1")}}) + "," + registro({{"portafechadaB64", b64("B1")}}) + "]"
            << u"A1 L2 L3 L4 L5 L6"_s;
        QTest::newRow("an empty list") << std::string("[]") << u"L1 L2 L3 L4 L5 L6"_s;
        QTest::newRow("neither list nor record") << std::string("\"nada\"") << u"L1 L2 L3 L4 L5 L6"_s;
        // A text that is no base64 leaves its slot without a photo (it was not loaded); the others load.
        QTest::newRow("one text no base64")
            << registro({{"portafechadaB64", "@@@"}, {"containerfechadoB64", b64("S2")}, {"foto4B64", b64("S4")}})
            << u"- S2 L3 S4 L5 L6"_s;
    }

    void theServersRecord()
    {
        QFETCH(std::string, resposta);
        QFETCH(QString, esperado);
        for (int slot = 1; slot <= 6; ++slot)
            m_model->fotos()->addImageFoto(slot, "L" + QByteArray::number(slot));
        carregar(resposta);
        QCOMPARE(ocupacao(*m_model), esperado);
        QCOMPARE(m_model->fotos()->operacoesFotos(), 0);
        // The clerk hears of a stored photo not shown.
        QCOMPARE(m_amb->ui.toastsPorCor().join(u'|').contains(u"A foto 1 gravada não pôde ser lida"_s),
                 resposta.find("@@@") != std::string::npos);
    }

    void clearingFirstEmptiesEverySlot()
    {
        m_model->fotos()->addImageFoto(2, "L2");
        carregar(registro({{"portafechadaB64", b64("S1")}}), true);
        QCOMPARE(ocupacao(*m_model), u"S1 - - - - -"_s);
        QVERIFY(!m_model->fotos()->fotosAlteradas());
    }

    // Closing the sheet sends the six slots only after a change: an empty slot goes as null, the user name
    // with them; "OK" shows the green toast and reloads the server's photos in place of the slots.
    void closingTheSheet_data()
    {
        QTest::addColumn<bool>("alterar");
        QTest::newRow("unchanged: nothing sent") << false;
        QTest::newRow("the only photo removed: sent as null") << true;
    }

    void closingTheSheet()
    {
        QFETCH(bool, alterar);
        carregar(registro({{"portafechadaB64", b64("S1")}}));
        if (alterar)
            m_model->fotos()->removeImageFoto(1, 0);
        m_amb->servidor.setReply("PUT", gravarFotos, textReply(""));
        m_amb->servidor.setReply("GET", fotosDoItem, jsonReply(registro({{"foto4B64", b64("N4")}})));
        aguardar(m_model->fotos()->updBookingItem());

        const auto envios = m_amb->pedidos(gravarFotos);
        if (!alterar) {
            QCOMPARE(envios.size(), size_t(0));
            QCOMPARE(ocupacao(*m_model), u"S1 - - - - -"_s);
            return;
        }
        QCOMPARE(envios.size(), size_t(1));
        QCOMPARE(envios[0].query(), "idbookingitem=901");
        const QJsonObject enviado = corpoDe(envios[0]);
        for (const char *chave :
             {"portafechadaB64", "containerfechadoB64", "meiacargainicialB64", "foto4B64", "foto5B64", "foto6B64"})
            QVERIFY2(enviado.value(QLatin1StringView(chave)).isNull(), chave);
        QCOMPARE(enviado.value("userupd").toString(), u"ana.souza"_s);
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"verde 3000: Fotos gravadas com sucesso"_s});
        QCOMPARE(ocupacao(*m_model), u"- - - N4 - -"_s);
        QVERIFY(!m_model->fotos()->fotosAlteradas());
        QCOMPARE(m_model->fotos()->operacoesFotos(), 0);
    }

    // A sheet that did not load whole never blanks on the server what it could not load: the closing sends
    // those slots back as the server gave them, unless the clerk put a photo there.
    void aSheetNotLoadedWholeSendsBackWhatItDidNotLoad_data()
    {
        QTest::addColumn<int>("slotNovo"); // where the clerk adds a photo
        QTest::addColumn<QStringList>("enviados"); // slots 1 to 6 as sent, "" for null
        const QString s1 = QString::fromStdString(b64("S1"));
        const QString s3 = QString::fromStdString(b64("S3"));
        const QString n = QString::fromStdString(b64("N"));
        QTest::newRow("a photo added elsewhere") << 5 << QStringList{s1, u"@@@"_s, s3, {}, n, {}};
        QTest::newRow("a photo put over a slot not loaded") << 2 << QStringList{s1, n, s3, {}, {}, {}};
    }

    void aSheetNotLoadedWholeSendsBackWhatItDidNotLoad()
    {
        QFETCH(int, slotNovo);
        QFETCH(QStringList, enviados);
        carregar(registro(
            {{"portafechadaB64", b64("S1")}, {"containerfechadoB64", "@@@"}, {"meiacargainicialB64", b64("S3")}}));
        m_model->fotos()->addImageFoto(slotNovo, "N");
        m_amb->servidor.setReply("PUT", gravarFotos, textReply("OK"));
        aguardar(m_model->fotos()->updBookingItem());

        const auto envios = m_amb->pedidos(gravarFotos);
        QCOMPARE(envios.size(), size_t(1));
        const QJsonObject enviado = corpoDe(envios[0]);
        QStringList slots;
        for (const char *chave :
             {"portafechadaB64", "containerfechadoB64", "meiacargainicialB64", "foto4B64", "foto5B64", "foto6B64"})
            slots << enviado.value(QLatin1StringView(chave)).toString();
        QCOMPARE(slots, enviados);
    }

    void aPhotoGoesAsPlainBase64OfItsBytes()
    {
        m_model->fotos()->addImageFoto(3, QByteArray("\xff\xd8JPEG", 6));
        m_amb->servidor.setReply("PUT", gravarFotos, textReply(""));
        m_amb->servidor.setReply("GET", fotosDoItem, jsonReply("[]"));
        aguardar(m_model->fotos()->updBookingItem());
        const auto envios = m_amb->pedidos(gravarFotos);
        QCOMPARE(envios.size(), size_t(1));
        QCOMPARE(corpoDe(envios[0]).value("meiacargainicialB64").toString(), u"/9hKUEVH"_s);
    }

    // A refused save keeps the clerk's photos, still marked changed: opening the sheet again does not reload
    // over them, and the next closing sends them again.
    void aRefusedSaveKeepsThePhotos()
    {
        m_model->fotos()->addImageFoto(5, "L5");
        m_amb->servidor.setReply("PUT", gravarFotos, textReply("Booking item bloqueado", 400));
        aguardar(m_model->fotos()->updBookingItem());
        QCOMPARE(m_amb->ui.toastsPorCor().size(), 1);
        QVERIFY(m_amb->ui.toastsPorCor().constFirst().startsWith(u"vermelho 3000: "_s));
        QVERIFY(m_amb->ui.toastsPorCor().constFirst().contains(u"Booking item bloqueado"_s));
        QCOMPARE(ocupacao(*m_model), u"- - - - L5 -"_s);
        QVERIFY(m_model->fotos()->fotosAlteradas());
        QCOMPARE(m_amb->pedidos(fotosDoItem).size(), size_t(0));

        QSignalSpy abrir(m_model.get(), &EstufagemModel::abrirFolhaFotos);
        aguardar(m_model->fotos()->doAbrirFotos());
        QCOMPARE(abrir.size(), 1);
        QCOMPARE(m_amb->pedidos(fotosDoItem).size(), size_t(0));

        m_amb->servidor.setReply("PUT", gravarFotos, textReply(""));
        m_amb->servidor.setReply("GET", fotosDoItem, jsonReply(registro({{"foto5B64", b64("L5")}})));
        aguardar(m_model->fotos()->updBookingItem());
        QCOMPARE(m_amb->pedidos(gravarFotos).size(), size_t(2));
        QCOMPARE(ocupacao(*m_model), u"- - - - L5 -"_s);
        QVERIFY(!m_model->fotos()->fotosAlteradas());
    }

    // The photo button loads first, holding the button and CONFIRMAR, and only then opens the sheet.
    void theButtonLoadsThenOpensTheSheet()
    {
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("GET", fotosDoItem,
                                 fake::heldUntilReleased(jsonReply(registro({{"portafechadaB64", b64("S1")}})), hold));
        QSignalSpy abrir(m_model.get(), &EstufagemModel::abrirFolhaFotos);
        m_model->fotos()->abrirFotos();
        QTRY_COMPARE(m_amb->pedidos(fotosDoItem).size(), size_t(1));
        QCOMPARE(m_model->fotos()->operacoesFotos(), 1);
        QVERIFY(!m_model->fotos()->podeAbrirFotos());
        QVERIFY(!m_model->podeConfirmar());
        m_model->fotos()->abrirFotos(); // a second tap meanwhile does nothing
        QCOMPARE(abrir.size(), 0);
        hold->release();
        QTRY_COMPARE(abrir.size(), 1);
        QCOMPARE(ocupacao(*m_model), u"S1 - - - - -"_s);
        QVERIFY(m_model->fotos()->podeAbrirFotos());
        QCOMPARE(m_amb->pedidos(fotosDoItem).size(), size_t(1));
    }

    // A load or a save answering after the clerk chose another container changes nothing on screen and
    // still frees the button.
    void answersForAContainerLeftAreDropped_data()
    {
        QTest::addColumn<bool>("gravando");
        QTest::newRow("load") << false;
        QTest::newRow("save") << true;
    }

    void answersForAContainerLeftAreDropped()
    {
        QFETCH(bool, gravando);
        auto hold = std::make_shared<fake::ReplyHold>();
        const auto resposta = jsonReply(registro({{"portafechadaB64", b64("S1")}}));
        QCoro::Task<> tarefa = [&]() -> QCoro::Task<> {
            if (gravando) {
                m_model->fotos()->addImageFoto(1, "L1");
                m_amb->servidor.setReply("PUT", gravarFotos, fake::heldUntilReleased(textReply(""), hold));
                m_amb->servidor.setReply("GET", fotosDoItem, resposta);
                return m_model->fotos()->updBookingItem();
            }
            m_amb->servidor.setReply("GET", fotosDoItem, fake::heldUntilReleased(resposta, hold));
            return [](QCoro::Task<bool> carga) -> QCoro::Task<> {
                (void)co_await std::move(carga);
            }(m_model->fotos()->carregarFotosDoBookingItem(false));
        }();
        QTRY_COMPARE(m_amb->pedidos(gravando ? gravarFotos : fotosDoItem).size(), size_t(1));
        aguardar(m_model->setContainer(containerFotos(902)));
        hold->release();
        aguardar(std::move(tarefa));

        QCOMPARE(ocupacao(*m_model), u"- - - - - -"_s);
        QVERIFY(!m_model->fotos()->fotosAlteradas());
        QVERIFY(m_amb->ui.toastsPorCor().isEmpty());
        QCOMPARE(m_amb->pedidos(fotosDoItem).size(), size_t(gravando ? 0 : 1));
        QCOMPARE(m_model->fotos()->operacoesFotos(), 0);
    }

    // An empty tile asks camera or gallery; the camera's picture fills that slot and marks the photos
    // changed. Choosing another container empties the slots.
    void aPictureFromTheCamera()
    {
        m_amb->ui.valoresDialogo = {0, 0}; // the camera, the rear one
        m_amb->camera.fotos.push_back(QByteArray("JPEG-2"));
        aguardar(m_model->fotos()->doAdicionarFoto(2));
        QCOMPARE(m_amb->camera.pedidos, (QStringList{u"permissao"_s, u"fotografar traseira"_s}));
        QCOMPARE(ocupacao(*m_model), u"- JPEG-2 - - - -"_s);
        QVERIFY(m_model->fotos()->fotosAlteradas());
        const QVariantMap tile = m_model->fotos()->fotosTiles().at(1).toMap();
        QCOMPARE(tile.value("estado").toString(), u"local"_s);
        QCOMPARE(tile.value("rotulo").toString(), u"Foto 2"_s);

        aguardar(m_model->setContainer(containerFotos(902)));
        QCOMPARE(ocupacao(*m_model), u"- - - - - -"_s);
        QVERIFY(!m_model->fotos()->fotosAlteradas());
    }
};

DROMIK_TEST_MAIN(TestEstufagemFotos)
#include "tst_estufagem_fotos.moc"
