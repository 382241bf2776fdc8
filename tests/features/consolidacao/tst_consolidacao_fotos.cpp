// The wizard's photo sections, step 3's summary and step 5's seal through the screen's logic: where a new
// picture comes from (the questions, the permission, a camera or a file) and what the tiles, counts and
// step buttons make of local and stored photos.
#include "consolidacao_unificada_tela.h"
#include "support/modelo_de_teste.h"
#include "support/portao.h"
#include "support/programa_de_testes.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// The first path answers escolherBooking with the line's items, the second answers setItem with
// the full item. A reply must be set before the call that asks for it.
const char *const itensPath = "/embarquecrud/api/PlanejamentoEstufagem/BookingItemConsolidadas";
const char *const completoPath = "/armazemread/api/BookingItem/GetById";

// The blanks around the lot are deliberate: step 3's summary is expected to show it trimmed, as
// "L-55". Tests that need a different line copy this one and change its id.
BookingConsolidado linha()
{
    BookingConsolidado b;
    b.id = 77;
    b.idSubVao = 61;
    b.qtContainer = 2;
    b.qtUnitPorContainer = 24;
    b.lote = u" L-55 "_s;
    b.pesoTotalTon = u"27.5"_s;
    b.vao = u"3"_s;
    return b;
}

// Item 11 has photos 2 and 3 on the server (flags only), item 12 none; both hold 0 units.
const std::string itens = R"([{"id":11,"container":"MSKU1234565","tara":2.2,"mgw":30.48,"lacre":"",)"
                          R"("temFoto2":1,"temFoto3":1,"quantidadeunit":0},)"
                          R"({"id":12,"container":"TGHU7654321","tara":2.1,"mgw":30.5,"lacre":""}])";

// The full item comes with a blank seal, no pictures and no units, so what a test then sees comes
// from the list's flags, the line or its own input. The step 5 test relies on the blank seal.
std::string completo(qint64 id)
{
    return "[{\"id\":" + std::to_string(id) + R"(,"container":"C","lacreexportacao":"","units":[]}])";
}

// Bytes that really decode as a picture. A file from the gallery needs them, since other content
// is refused, while the camera rows get by with plain text such as "JPEG-NOVA".
QByteArray imagemPng()
{
    QImage imagem(8, 6, QImage::Format_RGB32);
    imagem.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Every test works on the screen's logic with a server, camera, dialogs and file picker that
// answer from what the test queued beforehand. Since init runs before each test and each data row,
// all of them start from the same line with item 11 chosen, and a test that needs another state
// loads a new line or item itself.
class TestConsolidacaoFotos : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<ConsolidacaoUnificadaTela> m_tela;
    // Shared by all the rows: each one that needs a file writes it again under the same name, and
    // opening it for writing empties the previous content.
    QTemporaryDir m_dir;

    // Asked of the screen each time and not kept, because init builds a new screen, and so a new
    // model, for each row.
    [[nodiscard]] ConsolidacaoUnificadaModel *modelo() const { return m_tela->modelo(); }

    // Chooses through the model's own list, as setItem takes an entry and not an id. An id that is
    // not in the list chooses nothing, and the checks at the end then fail.
    void escolherItem(qint64 id)
    {
        m_amb->servidor.setReply("GET", completoPath, jsonReply(completo(id)));
        for (const BookingItemConsolidadoModel &i : modelo()->itens()) {
            if (i.id == id)
                aguardar(modelo()->setItem(i));
        }
        QVERIFY(modelo()->itemSelecionado());
        QCOMPARE(modelo()->itemSelecionado()->id, id);
    }

    // A failed write ends the program with qFatal, because QVERIFY returns without a value and
    // can't be used in a function that returns one. The file is closed on return, so its content
    // is complete when the caller uses the path.
    [[nodiscard]] QString gravar(const QString &nome, const QByteArray &conteudo) const
    {
        QFile f(m_dir.filePath(nome));
        if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size())
            qFatal("the test file could not be written");
        return f.fileName();
    }

    // The state of each tile, in the order of the indices given, so that a whole section compares
    // in one line.
    [[nodiscard]] QStringList estados(const QList<int> &indices) const
    {
        QStringList lista;
        for (const QVariant &tile : m_tela->fotosDaSecao(indices))
            lista << tile.toMap().value(u"estado"_s).toString();
        return lista;
    }

private Q_SLOTS:
    // The order counts: the session with the approver's key is open before the screen is built,
    // the list's reply is set before the line is chosen, and the line is chosen before an item can
    // be.
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.sistemas = {sistema(12, {ConsolidacaoUnificadaEtapas::chaveAprovador})};
        m_amb->cliente.sessao.abrir(dados);
        m_tela = std::make_unique<ConsolidacaoUnificadaTela>(m_amb->servicos());
        m_amb->servidor.setReply("GET", itensPath, jsonReply(itens));
        aguardar(modelo()->escolherBooking(linha()));
        escolherItem(11);
    }

    // The answers are used in order: first the source (0 camera, 1 gallery), then the camera (0
    // rear, 1 front). A row gives only the answers its path gets to, so one that stops early or
    // goes to the gallery has a single one.
    void aPictureComesFromTheSourceTheClerkAnswers_data()
    {
        QTest::addColumn<QVariantList>("respostas"); // of the source and camera dialogs; invalid: closed
        QTest::addColumn<int>("permissao"); // Camera::Permissao
        QTest::addColumn<bool>("temCamera");
        QTest::addColumn<QByteArray>("fotoDaCamera"); // empty: the capture was cancelled
        QTest::addColumn<QByteArray>("arquivo"); // the gallery file's content; empty: the clerk cancelled
        QTest::addColumn<bool>("grande"); // the file padded past the size cap
        QTest::addColumn<QStringList>("pedidosCamera");
        QTest::addColumn<QString>("aviso"); // toast or alert text; empty: none
        QTest::addColumn<bool>("trocada"); // the slot now holds the new picture

        // A default QVariant is invalid, which is how a dialog closed without an answer is told
        // from the answer 0.
        const QVariant fechado;
        const QByteArray jpeg("JPEG-NOVA");
        const QByteArray png = imagemPng();
        const int concedida = int(Camera::Permissao::Concedida);
        const int negada = int(Camera::Permissao::Negada);
        QTest::newRow("camera, rear") << QVariantList{0, 0} << concedida << true << jpeg << QByteArray() << false
                                      << QStringList{u"permissao"_s, u"fotografar traseira"_s} << QString() << true;
        QTest::newRow("camera, front") << QVariantList{0, 1} << concedida << true << jpeg << QByteArray() << false
                                       << QStringList{u"permissao"_s, u"fotografar frontal"_s} << QString() << true;
        // This row also takes a permission that is neither granted nor denied, which does not stop
        // the capture.
        QTest::newRow("camera question closed: rear")
            << QVariantList{0, fechado} << int(Camera::Permissao::Outra) << true << jpeg << QByteArray() << false
            << QStringList{u"permissao"_s, u"fotografar traseira"_s} << QString() << true;
        // The only request is for the permission: a denial ends the path before any picture is
        // taken.
        QTest::newRow("permission denied") << QVariantList{0} << negada << true << jpeg << QByteArray() << false
                                           << QStringList{u"permissao"_s} << u"Permitir Permissão de Camera"_s << false;
        QTest::newRow("capture cancelled")
            << QVariantList{0, 0} << concedida << true << QByteArray() << QByteArray() << false
            << QStringList{u"permissao"_s, u"fotografar traseira"_s} << QString() << false;
        // Granted or not, the permission is not even asked for when there is no camera, so the
        // list of requests stays empty.
        QTest::newRow("no camera") << QVariantList{0} << concedida << false << jpeg << QByteArray() << false
                                   << QStringList() << u"Nenhuma câmera encontrada"_s << false;
        QTest::newRow("source closed: gallery")
            << QVariantList{fechado} << concedida << true << jpeg << png << false << QStringList() << QString() << true;
        QTest::newRow("gallery cancelled") << QVariantList{1} << concedida << true << jpeg << QByteArray() << false
                                           << QStringList() << QString() << false;
        QTest::newRow("gallery, not an image")
            << QVariantList{1} << concedida << true << jpeg << QByteArray("not a picture") << false << QStringList()
            << u"Arquivo de imagem inválido"_s << false;
        // The file still begins with a valid PNG, so its size is the reason it is refused; the
        // notice is the same as for content that is no picture.
        QTest::newRow("gallery, too large") << QVariantList{1} << concedida << true << jpeg << png << true
                                            << QStringList() << u"Arquivo de imagem inválido"_s << false;
    }

    void aPictureComesFromTheSourceTheClerkAnswers()
    {
        QFETCH(QVariantList, respostas);
        QFETCH(int, permissao);
        QFETCH(bool, temCamera);
        QFETCH(QByteArray, fotoDaCamera);
        QFETCH(QByteArray, arquivo);
        QFETCH(bool, grande);
        QFETCH(QStringList, pedidosCamera);
        QFETCH(QString, aviso);
        QFETCH(bool, trocada);

        // The slot starts out filled, so a cancelled or refused picture can be seen to leave the
        // old one in place, and a good one to replace it.
        const QByteArray antiga("JPEG-ANTIGA");
        modelo()->fotos()->addFoto(3, antiga);
        for (const QVariant &r : respostas)
            m_amb->ui.valoresDialogo.push_back(r);
        m_amb->camera.permissao = Camera::Permissao(permissao);
        m_amb->camera.temCamera = temCamera;
        // An empty picture queues nothing, and that is what the camera takes as a cancelled
        // capture; the gallery's path below works the same way.
        if (!fotoDaCamera.isEmpty())
            m_amb->camera.fotos.push_back(fotoDaCamera);
        QByteArray conteudo = arquivo;
        // The padding alone is as long as the cap, so with the PNG before it the file is over the
        // limit whatever the cap's value.
        if (grande)
            conteudo.append(QByteArray(FonteDeFotos::tamanhoMaximo, '\0'));
        if (!arquivo.isEmpty())
            m_amb->arquivos.caminhos.push_back(gravar(u"escolhida.png"_s, conteudo));

        // The awaited form is used here, so the whole path has ended when the checks below read
        // its results.
        aguardar(m_tela->doAdicionarFoto(3));

        QCOMPARE(m_amb->camera.pedidos, pedidosCamera);
        // An unchanged slot keeps the old picture; a changed one holds the gallery's file if the
        // camera got no request, else the camera's. In "camera, front" the slot changes and there
        // are two requests, so "JPEG-NOVA" is expected.
        const QByteArray esperada = !trocada ? antiga : pedidosCamera.isEmpty() ? arquivo : fotoDaCamera;
        QCOMPARE(modelo()->fotos()->tiradas()[3], std::optional(esperada));
        const QString eventos = m_amb->ui.eventos.join(u'\n');
        if (aviso.isEmpty())
            QVERIFY2(!eventos.contains(u"toast"_s) && !eventos.contains(u"mensagem"_s), qPrintable(eventos));
        else
            QVERIFY2(eventos.contains(aviso), qPrintable(eventos));
    }

    void aLocalPhotoWithTwoStoredCompletesStep2()
    {
        // The server's flags count from 1 and the slots from 0: temFoto2 and temFoto3 fill slots 1
        // and 2, and slot 0 is left pending. That makes 2 of 3, so the step's button is off.
        const QList<int> secao{0, 1, 2};
        QCOMPARE(m_tela->fotosPresentes(secao), 2);
        QCOMPARE(estados(secao), (QStringList{u"pendente"_s, u"concluida"_s, u"concluida"_s}));
        QVERIFY(!m_tela->botaoEtapaAtivo(2));

        modelo()->fotos()->addFoto(0, imagemPng());
        QCOMPARE(m_tela->fotosPresentes(secao), 3);
        QCOMPARE(estados(secao), (QStringList{u"local"_s, u"concluida"_s, u"concluida"_s}));
        const QVariantMap primeiro = m_tela->fotosDaSecao(secao).first().toMap();
        QVERIFY(primeiro.value(u"endereco"_s).toString().startsWith(u"image://fotos/"_s));
        QVERIFY(m_tela->botaoEtapaAtivo(2));

        // Taking the local picture away brings the count from 3 back to 2 and turns the button off
        // again; the two stored ones are not touched.
        m_tela->removerFoto(0);
        QCOMPARE(m_tela->fotosPresentes(secao), 2);
        QVERIFY(!m_tela->botaoEtapaAtivo(2));
    }

    void aStoredPictureIsShownNotRetaken()
    {
        // The helper escolherItem would replace this reply with one that has no picture, so the
        // item is chosen by hand below. Its foto6 lands in slot 5 and, having content, reads
        // "guardada", where a flag alone gives "concluida".
        m_amb->servidor.setReply("GET", completoPath,
                                 jsonReply(R"([{"id":12,"container":"C","foto6":"data:image/png;base64,UDY=",)"
                                           R"("lacreexportacao":"","units":[]}])"));
        for (const BookingItemConsolidadoModel &i : modelo()->itens()) {
            if (i.id == 12)
                aguardar(modelo()->setItem(i));
        }
        QCOMPARE(estados({3, 4, 5}), (QStringList{u"pendente"_s, u"pendente"_s, u"guardada"_s}));
        QCOMPARE(m_tela->fotosPresentes({5}), 1);
    }

    // A seal of blanks counts as no seal. Once a real one is typed the button is on although slot
    // 5 has no picture, so the photo is not required for this step.
    void step5IsReadyWithTheSealAlone()
    {
        QVERIFY(m_tela->seloEmBranco());
        QVERIFY(!m_tela->botaoEtapaAtivo(5));
        m_tela->digitarSelo(u"  "_s);
        QVERIFY(m_tela->seloEmBranco());
        m_tela->digitarSelo(u"SL-900"_s);
        QVERIFY(!m_tela->seloEmBranco());
        QCOMPARE(m_tela->fotosPresentes({5}), 0);
        QVERIFY(m_tela->botaoEtapaAtivo(5));
    }

    // The units shown are those per container, then the line's total if that is 0, then "--" if
    // both are. So 24 wins over 40, and 0 with 40 shows 40.
    void theSummaryOfStep3_data()
    {
        QTest::addColumn<qint64>("porContainer");
        QTest::addColumn<qint64>("qtdUnit");
        QTest::addColumn<QString>("peso");
        QTest::addColumn<QString>("unidades");
        QTest::addColumn<QString>("pesoMostrado");

        QTest::newRow("units per container") << qint64(24) << qint64(40) << u"27.5"_s << u"24"_s << u"27.5"_s;
        QTest::newRow("the line's units") << qint64(0) << qint64(40) << u" 27.5 "_s << u"40"_s << u"27.5"_s;
        QTest::newRow("nothing") << qint64(0) << qint64(0) << QString() << u"--"_s << u"--"_s;
    }

    void theSummaryOfStep3()
    {
        QFETCH(qint64, porContainer);
        QFETCH(qint64, qtdUnit);
        QFETCH(QString, peso);
        QFETCH(QString, unidades);
        QFETCH(QString, pesoMostrado);

        BookingConsolidado l = linha();
        l.id = 78; // another line: the same one chosen again keeps what it had
        l.qtUnitPorContainer = porContainer;
        l.qtdUnit = qtdUnit;
        l.pesoTotalTon = peso;
        aguardar(modelo()->escolherBooking(l));
        escolherItem(11);

        QStringList valores;
        // The tiles are compared in their order: lot, units, weight, bay, and a last one that
        // stays "--" in all the rows.
        for (const QVariant &tile : m_tela->resumoCargaFisica())
            valores << tile.toMap().value(u"valor"_s).toString();
        QCOMPARE(valores, (QStringList{u"L-55"_s, unidades, pesoMostrado, u"3"_s, u"--"_s}));
    }

    // The item's own 18 units win over the line's 24 per container. The new id makes the model
    // load the list again with this reply, and with no line chosen nothing is left to count.
    void theItemsUnitsComeFirst()
    {
        m_amb->servidor.setReply("GET", itensPath,
                                 jsonReply(R"([{"id":11,"container":"C","tara":1,"mgw":2,"quantidadeunit":18}])"));
        BookingConsolidado outra = linha();
        outra.id = 78;
        aguardar(modelo()->escolherBooking(outra));
        escolherItem(11);
        QCOMPARE(m_tela->quantidadeUnidades(), u"18"_s);
        aguardar(modelo()->escolherBooking(std::nullopt));
        QCOMPARE(m_tela->quantidadeUnidades(), u"--"_s);
    }

    // The limit itself belongs to the narrow side: 520 gives one tile on a row and 521 gives two.
    void tilesStandTwoOnARowAbove520_data()
    {
        QTest::addColumn<qreal>("largura");
        QTest::addColumn<int>("porLinha");
        QTest::newRow("600") << 600.0 << 2;
        QTest::newRow("521") << 521.0 << 2;
        QTest::newRow("520") << 520.0 << 1;
        QTest::newRow("500") << 500.0 << 1;
    }

    void tilesStandTwoOnARowAbove520()
    {
        QFETCH(qreal, largura);
        QFETCH(int, porLinha);
        QCOMPARE(ConsolidacaoUnificadaTela::tilesPorLinha(largura), porLinha);
    }

    void aPictureForAContainerNoLongerChosenIsDropped()
    {
        // The gate holds the camera's answers back, so the test decides when each one arrives and
        // can change the container in between.
        Portao portao;
        m_amb->camera.portao = &portao;
        m_amb->camera.fotos.push_back(QByteArray("JPEG-TARDIA"));
        m_amb->ui.valoresDialogo = {0, 0};
        // This form returns at once, so the progress is followed by polling the camera's requests.
        m_tela->adicionarFoto(4);
        QTRY_COMPARE(m_amb->camera.pedidos, QStringList{u"permissao"_s});
        // Opening the gate lets the permission through; the second request shows that the capture
        // has begun and now waits in its turn.
        portao.abrir();
        QTRY_COMPARE(m_amb->camera.pedidos.size(), 2);
        // The clerk picks another container while the camera is still busy.
        escolherItem(12);
        QVERIFY(passarPeloPortao(portao)); // the late picture has come back
        // The picture was taken for item 11, so it must not appear in the same slot of item 12.
        QVERIFY(!modelo()->fotos()->tiradas()[4]);

        // The runner is free again: the next picture lands.
        m_amb->camera.portao = nullptr;
        m_amb->camera.fotos.push_back(QByteArray("JPEG-NOVA"));
        m_amb->ui.valoresDialogo = {0, 0};
        m_tela->adicionarFoto(4);
        QTRY_COMPARE(modelo()->fotos()->tiradas()[4], std::optional(QByteArray("JPEG-NOVA")));
    }
};

DROMIK_TEST_MAIN(TestConsolidacaoFotos)
#include "tst_consolidacao_fotos.moc"
