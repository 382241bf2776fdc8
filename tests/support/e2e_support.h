#pragma once

// What the end-to-end tests share: the program's root view against the sandbox back end on a loopback
// port, found items and keystrokes as a clerk makes them.

#include "api/api.h"
#include "fake_backend.h"
#include "sandbox.h"
#include "sandbox_seed.h"
#include "servicos.h"
#include "support/enderecos_de_teste.h"
#include "support/fake_camera.h"
#include "support/qml_environment.h"
#include "support/quick_helpers.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QMutex>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dromik::testing {

// The warnings of the view logged while it lives (QML's binding loops, type errors and failed loads, Qt's
// own complaints), for a test's cleanup to fail on. The program's own log lines (categories "dromik.*")
// report what the back end answered and pass through, as do debug and info lines. One at a time.
class AvisosQml
{
public:
    AvisosQml()
    {
        instancia() = this;
        m_anterior = qInstallMessageHandler(&AvisosQml::capturar);
    }
    ~AvisosQml()
    {
        qInstallMessageHandler(m_anterior);
        instancia() = nullptr;
    }
    AvisosQml(const AvisosQml &) = delete;
    AvisosQml &operator=(const AvisosQml &) = delete;

    // The warnings logged so far, one a line, and none kept after.
    [[nodiscard]] QString tomar()
    {
        const QMutexLocker lock(&m_mutex);
        const QString texto = m_avisos.join(u'\n');
        m_avisos.clear();
        return texto;
    }

private:
    static AvisosQml *&instancia()
    {
        static AvisosQml *atual = nullptr;
        return atual;
    }

    static void capturar(QtMsgType tipo, const QMessageLogContext &contexto, const QString &mensagem)
    {
        AvisosQml *self = instancia();
        const bool doPrograma = contexto.category && qstrncmp(contexto.category, "dromik.", 7) == 0;
        if (self && tipo != QtDebugMsg && tipo != QtInfoMsg && !doPrograma) {
            const QMutexLocker lock(&self->m_mutex);
            self->m_avisos << QString::fromLatin1(contexto.category ? contexto.category : "") + QStringLiteral(": ")
                    + mensagem;
        }
        if (self && self->m_anterior)
            self->m_anterior(tipo, contexto, mensagem);
    }

    QtMessageHandler m_anterior = nullptr;
    QMutex m_mutex;
    QStringList m_avisos;
};

// The sandbox behind a fake back end that records what the client sent, and the process set up as the
// program sets itself up against it.
struct SandboxE2E {
    SandboxE2E()
        : sandbox(std::make_unique<sandbox::Sandbox>(sandbox::loadSeed(DROMIK_SANDBOX_SEED)))
    {
        semAtraso();
        env = std::make_unique<QmlEnvironment>(envEm(QString::fromStdString(server.baseUrl())));
    }

    // Every path answered at once.
    void semAtraso()
    {
        server.setHandler([this](const fake::RecordedRequest &request) { return sandbox->answer(request); });
    }

    // From now on the sandbox answers the paths ending in one of `sufixos` late, so that a screen's waiting
    // is seen; the others at once.
    void atrasar(std::vector<std::string> sufixos, std::chrono::milliseconds atraso)
    {
        server.setHandler([this, sufixos = std::move(sufixos), atraso](const fake::RecordedRequest &request) {
            fake::ScriptedReply resposta = sandbox->answer(request);
            const std::string caminho = request.path();
            if (std::any_of(sufixos.begin(), sufixos.end(), [&](const std::string &s) { return caminho.ends_with(s); }))
                resposta.delay = atraso;
            return resposta;
        });
    }

    // From now on the sandbox holds its answers to the paths ending in one of `sufixos` until the test releases
    // the hold, as a slow server would; the others at once. semAtraso() ends it.
    std::shared_ptr<fake::ReplyHold> segurar(std::vector<std::string> sufixos)
    {
        auto hold = std::make_shared<fake::ReplyHold>();
        server.setHandler([this, sufixos = std::move(sufixos), hold](const fake::RecordedRequest &request) {
            fake::ScriptedReply resposta = sandbox->answer(request);
            const std::string caminho = request.path();
            if (std::any_of(sufixos.begin(), sufixos.end(), [&](const std::string &s) { return caminho.ends_with(s); }))
                return fake::heldUntilReleased(std::move(resposta), hold);
            return resposta;
        });
        return hold;
    }

    fake::FakeBackend server;
    std::unique_ptr<sandbox::Sandbox> sandbox;
    std::unique_ptr<QmlEnvironment> env;
};

// The base of every end-to-end test program: one sandbox for all its tests, and a test fails when the view
// logged a warning while it ran.
class TesteE2E : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<SandboxE2E> m_sandbox;

private:
    std::unique_ptr<AvisosQml> m_avisos;

private Q_SLOTS:
    void initTestCase()
    {
        m_sandbox = std::make_unique<SandboxE2E>();
        m_avisos = std::make_unique<AvisosQml>();
    }

    void cleanup()
    {
        const QString avisos = m_avisos->tomar();
        QVERIFY2(avisos.isEmpty(), qPrintable(avisos));
    }
};

// Types user and password into the login screen of `window` and presses Enter; true once the menu shows.
inline bool entrar(QQuickWindow *window, const QString &usuario, const QString &senha)
{
    QQuickItem *campoUsuario = nullptr;
    if (!QTest::qWaitFor(
            [&] { return (campoUsuario = acharPorNome(window->contentItem(), QStringLiteral("usuario"))); }, kEsperaMs))
        return false;
    campoUsuario->property("editor").value<QQuickItem *>()->forceActiveFocus();
    digitar(window, usuario);
    acharPorNome(window->contentItem(), QStringLiteral("senha"))
        ->property("editor")
        .value<QQuickItem *>()
        ->forceActiveFocus();
    digitar(window, senha);
    QTest::keyClick(window, Qt::Key_Return);
    return QTest::qWaitFor([&] { return acharPorNome(window->contentItem(), QStringLiteral("Menu")) != nullptr; },
                           kEsperaMs);
}

// The page named `nome` shown and its entrance finished: the navigator takes no input while it slides.
inline bool esperarPagina(QQuickWindow *window, const QString &nome)
{
    QObject *navigator = window->findChild<QObject *>(QStringLiteral("navigator"));
    return navigator
        && QTest::qWaitFor(
               [&] { return acharPorNome(window->contentItem(), nome) && !navigator->property("busy").toBool(); },
               kEsperaMs);
}

// The menu card of a route, scrolled into the window first.
inline QQuickItem *cartaoDoMenu(QQuickWindow *window, const QString &rota)
{
    QQuickItem *cartao = acharPorNome(window->contentItem(), rota);
    for (QQuickItem *item = cartao; item; item = item->parentItem()) {
        if (item->inherits("QQuickFlickable")) {
            esperarLayout(window);
            const QQuickItem *conteudo = item->property("contentItem").value<QQuickItem *>();
            item->setProperty("contentY", cartao->mapToItem(conteudo, QPointF(0, 0)).y());
            esperarLayout(window);
            break;
        }
    }
    return cartao;
}

// The dialog that says `texto` has finished opening, as the clerk reads it, waited for (a field's label may read
// the same text, which `mostra` would take).
inline bool dialogoDiz(QQuickWindow *window, const QString &texto)
{
    return QTest::qWaitFor(
        [&] {
            return acharItem(window->contentItem(),
                             [&](QQuickItem *item) {
                                 return item->property("text").toString() == texto && popupAberto(item);
                             })
                != nullptr;
        },
        kEsperaMs);
}

// No request of the program is still on its way: every answer has been taken in, the steps it set off included
// (the caller resumes as its call ends). The end-to-end reading of the model fixture's `pedidosNoAr()`.
inline bool semPedidosNoAr()
{
    return Servicos::doProcesso().api != nullptr && ClienteHttp::chamadasEmCurso() == 0;
}

// A text shown anywhere in the window (a toast, a dialog, a list), waited for.
inline bool mostra(QQuickWindow *window, const QString &texto)
{
    return QTest::qWaitFor([&] { return acharPorTexto(window->contentItem(), texto) != nullptr; }, kEsperaMs);
}

// A code typed into the unit field, as a clerk types it, and confirmed with Enter.
inline void digitarUnit(QQuickWindow *window, const QString &codigo)
{
    digitarNoCampo(window, acharPorNome(window->contentItem(), QStringLiteral("unit")), codigo);
    QTest::keyClick(window, Qt::Key_Return);
}

// The buffer grid's cell of the position named `nome`, and the code it shows ("<none>" without the cell).
inline QQuickItem *celulaDoBuffer(QQuickWindow *window, const QString &nome)
{
    return acharItem(window->contentItem(), [&](QQuickItem *item) {
        return item->property("dados").toMap().value(QStringLiteral("nome")).toString() == nome;
    });
}

inline QString codigoNaCelula(QQuickWindow *window, const QString &nome)
{
    QQuickItem *item = celulaDoBuffer(window, nome);
    return item ? item->property("dados").toMap().value(QStringLiteral("codigo")).toString() : QStringLiteral("<none>");
}

// The item named `nome` anywhere in the window (a field, a button, a list).
inline QQuickItem *campo(QQuickWindow *window, const QString &nome)
{
    return acharPorNome(window->contentItem(), nome);
}

// The item named `nome` is there and shown.
inline bool visivel(QQuickWindow *window, const QString &nome)
{
    const QQuickItem *item = campo(window, nome);
    return item && item->isVisible();
}

// The text a field named `nome` shows.
inline QString texto(QQuickWindow *window, const QString &nome)
{
    return campo(window, nome)->property("text").toString();
}

// Logs in as `usuario` (whose password is the same, as the sandbox's users have), gives the window the size of
// the clerk's terminal, taps the route's card on the menu and waits for the page named `pagina`.
inline bool abrirRota(QQuickWindow *window, const QString &usuario, const QString &rota, const QString &pagina,
                      QSize tamanho)
{
    if (!entrar(window, usuario, usuario) || !esperarPagina(window, QStringLiteral("Menu")))
        return false;
    window->resize(tamanho);
    QQuickItem *cartao = nullptr;
    if (!QTest::qWaitFor([&] { return (cartao = acharPorNome(window->contentItem(), rota)) != nullptr; }, kEsperaMs))
        return false;
    trazerParaATela(cartao);
    clicar(window, cartao);
    return esperarPagina(window, pagina);
}

// The blocking spinner is down: while it is up the window takes no taps.
inline bool semCarregando(QQuickWindow *window)
{
    return QTest::qWaitFor(
        [&] {
            return !acharEntreTodos(window->contentItem(), [](QQuickItem *item) {
                return item->inherits("QQuickBusyIndicator") && item->isVisible() && item->property("running").toBool()
                    && item->opacity() > 0;
            });
        },
        kEsperaMs);
}

// The requests of `metodo` the client sent, in order, to paths ending in `caminho` (every path when empty).
inline std::vector<fake::RecordedRequest> escritas(const fake::FakeBackend &server, std::string_view metodo = "PUT",
                                                   std::string_view caminho = {})
{
    std::vector<fake::RecordedRequest> envios;
    for (const fake::RecordedRequest &r : server.requests()) {
        if (r.method == metodo && r.path().ends_with(caminho))
            envios.push_back(r);
    }
    return envios;
}

// The bodies of those requests, as JSON.
inline std::vector<nlohmann::ordered_json> corposEnviados(const fake::FakeBackend &server, std::string_view metodo,
                                                          std::string_view caminho)
{
    std::vector<nlohmann::ordered_json> corpos;
    for (const fake::RecordedRequest &r : escritas(server, metodo, caminho))
        corpos.push_back(nlohmann::ordered_json::parse(r.body));
    return corpos;
}

// The codes the client sent to be received (PUT .../ColetarUnit), in the order sent.
inline QStringList unitsEnviadas(const fake::FakeBackend &server)
{
    QStringList codigos;
    for (const fake::RecordedRequest &r : escritas(server, "PUT", "/ColetarUnit"))
        codigos << QString::fromStdString(nlohmann::json::parse(r.body).value("codigobarraunit", ""));
    return codigos;
}

// The visible button that reads `texto` (a dialog's "Ok"), or nullptr.
inline QQuickItem *botaoVisivel(QQuickWindow *window, const QString &texto)
{
    return acharItem(window->contentItem(), [&](QQuickItem *item) {
        return item->inherits("QQuickAbstractButton") && item->isVisible()
            && item->property("text").toString() == texto;
    });
}

// Taps the visible control that shows `texto` (a dialog's button, say) once its popup has opened.
inline bool tocarTexto(QQuickWindow *window, const QString &texto)
{
    QQuickItem *alvo = nullptr;
    if (!QTest::qWaitFor([&] { return (alvo = acharPorTexto(window->contentItem(), texto)) && popupAberto(alvo); },
                         kEsperaMs))
        return false;
    clicar(window, alvo);
    return true;
}

// Taps the field that opens a dialog once no other popup covers the page (a tap while the last dialog still fades
// out is that dialog's), and waits until the dialog with `botao` has opened.
inline bool abrirDialogoDoCampo(QQuickWindow *window, const QString &nomeDoCampo, const QString &botao)
{
    const auto aberto = [&] {
        QQuickItem *item = campo(window, botao);
        return item && popupAberto(item);
    };
    if (!QTest::qWaitFor([&] { return semPopups(window); }, kEsperaMs))
        return false;
    clicar(window, campo(window, nomeDoCampo));
    return QTest::qWaitFor(aberto, kEsperaMs);
}

// Opens the drop-down and taps the entry whose title is `titulo` (and, when given, whose mark is `marca`);
// `foto` names the open list's screenshot.
inline bool escolherNaLista(QQuickWindow *window, const QString &campo, const QString &titulo, const QString &foto = {},
                            const QString &marca = {})
{
    // A field may appear only once an earlier choice's answer came (a sub-bay level after its bay).
    QQuickItem *dropdown = nullptr;
    if (!QTest::qWaitFor([&] { return (dropdown = acharPorNome(window->contentItem(), campo)) != nullptr; }, kEsperaMs))
        return false;
    // Tapped where it stays: a field that has just appeared may still be moving into place, and a tap at its old
    // place opens the list of the field above it.
    if (!parado(window, dropdown)
        || !QTest::qWaitFor([&] { return !acharPorNome(window->contentItem(), QStringLiteral("listaDropdown")); },
                            kEsperaMs))
        return false;
    QQuickItem *entrada = nullptr;
    const bool achou = QTest::qWaitFor(
        [&] {
            // A tap while a closing dialog still covers the page is lost: tapped again until the list opens.
            if (!dropdown->property("aberto").toBool())
                clicar(window, dropdown);
            // Only this field's own list: another one left open is not what the clerk is choosing from.
            QQuickItem *lista = dropdown->property("aberto").toBool()
                ? acharPorNome(window->contentItem(), QStringLiteral("listaDropdown"))
                : nullptr;
            entrada = lista ? acharItem(lista,
                                        [&](QQuickItem *item) {
                                            return item->property("titulo").toString() == titulo && item->height() > 0
                                                && (marca.isEmpty() || item->property("marca").toString() == marca);
                                        })
                            : nullptr;
            // Tapped once the list has finished opening: while it grows in, the entry is not where it will be.
            if (entrada != nullptr && popupAberto(entrada))
                return true;
            // A list opened while the choice above it was still loading shows what there was then: nothing. The
            // clerk closes it and opens it again; so does the test, once it has opened, loaded and laid out empty.
            const QObject *controle = dropdown->property("controller").value<QObject *>();
            if (lista && popupAberto(lista) && esperarLayout(window) && lista->property("count").toInt() == 0
                && !(controle && controle->property("carregando").toBool()))
                QMetaObject::invokeMethod(dropdown, "fechar");
            return false;
        },
        kEsperaMs);
    if (!achou)
        return false;
    // An entry below the list's fold is scrolled into view first, as the clerk would.
    for (QQuickItem *item = entrada->parentItem(); item; item = item->parentItem()) {
        if (!item->inherits("QQuickFlickable"))
            continue;
        const auto *conteudo = item->property("contentItem").value<QQuickItem *>();
        const qreal topo = entrada->mapToItem(conteudo, QPointF(0, 0)).y();
        const qreal visivel = item->property("contentY").toReal();
        if (topo < visivel || topo + entrada->height() > visivel + item->height()) {
            item->setProperty("contentY", std::max<qreal>(0, topo + entrada->height() - item->height()));
            esperarLayout(window);
        }
        break;
    }
    if (!foto.isEmpty())
        fotografar(window, foto);
    clicar(window, entrada);
    return QTest::qWaitFor([&] { return !acharPorNome(window->contentItem(), QStringLiteral("listaDropdown")); },
                           kEsperaMs);
}

// Opens the plain drop-down list (Selecao) `nome` and taps its item `texto`.
inline bool escolherNaSelecao(QQuickWindow *window, const QString &nome, const QString &texto)
{
    QQuickItem *selecao = campo(window, nome);
    QQuickItem *lista
        = selecao ? acharEntreTodos(selecao, [](QQuickItem *i) { return i->inherits("QQuickComboBox"); }) : nullptr;
    if (!lista || !lista->isEnabled())
        return false;
    trazerParaATela(selecao);
    clicar(window, lista);
    QQuickItem *item = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                item = acharItem(window->contentItem(), [&](QQuickItem *i) {
                    return i != lista && i->inherits("QQuickAbstractButton") && i->property("text").toString() == texto
                        && popupAberto(i);
                });
                return item != nullptr;
            },
            kEsperaMs))
        return false;
    clicar(window, item);
    return QTest::qWaitFor([&] { return lista->property("displayText").toString() == texto; }, kEsperaMs);
}

// Picks from a list of a long form once nothing loads and the list is enabled: the list is scrolled into view
// first.
inline bool escolherNoFormulario(QQuickWindow *window, const QString &nome, const QString &titulo,
                                 const QString &foto = {}, const QString &marca = {})
{
    if (!semCarregando(window))
        return false;
    QQuickItem *dropdown = campo(window, nome);
    if (!dropdown || !QTest::qWaitFor([&] { return dropdown->isEnabled(); }, kEsperaMs))
        return false;
    trazerParaATela(dropdown);
    return escolherNaLista(window, nome, titulo, foto, marca);
}

// A picture as a camera gives it: JPEG bytes of one colour.
inline QByteArray fotoJpeg(const QColor &cor)
{
    QImage imagem(320, 240, QImage::Format_RGB32);
    imagem.fill(cor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "JPEG");
    return bytes;
}

// The only popup showing is the one that holds the item named `dentro` (a sheet): a dialog opened over it has
// gone, its closing included.
inline bool soAPopupDe(QQuickWindow *window, const QString &dentro)
{
    const QQuickItem *item = campo(window, dentro);
    QQuickItem *raiz = window->contentItem();
    while (raiz->parentItem())
        raiz = raiz->parentItem();
    return item && !acharEntreTodos(raiz, [&](QQuickItem *i) {
               return i->inherits("QQuickPopupItem") && i->isVisible() && !i->isAncestorOf(item);
           });
}

// Taps above a photo sheet (`dentro` names an item on it) and waits until it has closed. Tapped once the sheet
// is open and alone: a tap while an option dialog still fades out is the dialog's.
inline bool fecharFolha(QQuickWindow *window, const QString &dentro)
{
    if (!QTest::qWaitFor([&] { return soAPopupDe(window, dentro) && popupAberto(campo(window, dentro)); }, kEsperaMs)
        || !esperarLayout(window))
        return false;
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(window->width() / 2, 30));
    return QTest::qWaitFor([&] { return !visivel(window, dentro); }, kEsperaMs);
}

// The fake camera the program's screens are handed while it lives, with these pictures queued.
class CameraNoPrograma
{
public:
    explicit CameraNoPrograma(std::deque<std::optional<QByteArray>> fotos)
    {
        camera.fotos = std::move(fotos);
        publicar(&camera);
    }
    ~CameraNoPrograma() { publicar(nullptr); }

    CameraNoPrograma(const CameraNoPrograma &) = delete;
    CameraNoPrograma &operator=(const CameraNoPrograma &) = delete;

    FakeCamera camera;

private:
    static void publicar(Camera *camera)
    {
        Servicos servicos = Servicos::doProcesso();
        servicos.camera = camera;
        Servicos::publicar(servicos);
    }
};

} // namespace dromik::testing
