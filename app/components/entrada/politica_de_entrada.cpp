#include "politica_de_entrada.h"

#include "components/entrada/campo_de_leitura.h"
#include "components/entrada/cerca_de_foco.h"
#include "components/entrada/janela_do_item.h"
#include "components/entrada/pressao_unica.h"
#include "components/porta/ui_port.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/medidor_leitura_unit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QVariant>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

bool ehEnter(const QKeyEvent &tecla)
{
    return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}

bool ehTab(const QKeyEvent &tecla)
{
    return tecla.key() == Qt::Key_Tab || tecla.key() == Qt::Key_Backtab;
}

// Shift and the like type nothing: a scanner presses Shift before each capital, inside its burst.
bool soModificador(const QKeyEvent &tecla)
{
    switch (tecla.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

// A key that types a character: what a scanner sends for each character of a code.
bool digita(const QKeyEvent &tecla)
{
    return !tecla.text().isEmpty() && tecla.text().front().isPrint();
}

// The key the window delivers now, for the read-time meter.
std::optional<qint64> g_momentoDaTecla;
quint64 g_geracaoDaTecla = 0;

} // namespace

PoliticaDeEntrada::PoliticaDeEntrada(QObject *parent)
    : PoliticaDeEntrada(Servicos::doProcesso().ui, parent)
{ }

PoliticaDeEntrada::PoliticaDeEntrada(UiPort *ui, QObject *parent)
    : QObject(parent)
    , m_ui(ui)
{ }

PoliticaDeEntrada::~PoliticaDeEntrada()
{
    setJanela(nullptr);
}

QString PoliticaDeEntrada::textoLeituraSemCampo()
{
    return tr3(u"Leitura não recebida: o campo Unit não estava selecionado."_s,
               u"Lectura no recibida: el campo Unit no estaba seleccionado."_s,
               u"Scan not taken: the Unit field was not selected."_s);
}

QString PoliticaDeEntrada::textoAguardeEnvio()
{
    return textosDoDromik().scanNotTakenWaitForSendMessage();
}

std::optional<qint64> PoliticaDeEntrada::momentoDaTecla()
{
    return g_momentoDaTecla;
}

void PoliticaDeEntrada::setJanela(QQuickWindow *janela)
{
    if (m_janela == janela)
        return;
    m_janela = janela;
    // Watched from the application: a shortcut (a dialog's Enter) is offered the key before the window, and
    // the offer goes to the focused item.
    if (QCoreApplication *app = QCoreApplication::instance(); app && m_janela)
        app->installEventFilter(this);
    else if (app)
        app->removeEventFilter(this);
    m_ultimaTecla.reset();
    m_caracteres = 0;
    m_antes = {};
    m_retidas.clear();
    m_enterRecusado = false;
    m_engolindo = false;
    Q_EMIT janelaChanged();
}

bool PoliticaDeEntrada::daJanela(const QObject *alvo) const
{
    if (!m_janela)
        return false;
    const auto *item = qobject_cast<const QQuickItem *>(alvo);
    return alvo == m_janela || (item && item->window() == m_janela);
}

bool PoliticaDeEntrada::eventFilter(QObject *alvo, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (daJanela(alvo) && filtrarTecla(alvo, *static_cast<QKeyEvent *>(evento))) {
            evento->accept();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (alvo == m_janela && filtrarPressao(alvo, *static_cast<QPointerEvent *>(evento))) {
            evento->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(alvo, evento);
}

bool PoliticaDeEntrada::filtrarTecla(QObject *alvo, QKeyEvent &tecla)
{
    if (tecla.type() == QEvent::ShortcutOverride) {
        // A scan's Enter under a dialog would answer it: refused here, it is kept from the shortcut and from
        // the window, which gets the same key next.
        if (ehEnter(tecla) && !tecla.isAutoRepeat() && recusarRajada(tecla)) {
            m_enterRecusado = true;
            return true;
        }
        return false;
    }
    if (alvo != m_janela)
        return false;
    if (tecla.type() == QEvent::KeyRelease)
        return !tecla.isAutoRepeat() && m_retidas.remove(tecla.key());

    // What the key changes is timed by the key (the read-time meter), until the window has delivered it.
    g_momentoDaTecla = qint64(tecla.timestamp());
    const quint64 geracao = ++g_geracaoDaTecla;
    QMetaObject::invokeMethod(
        this,
        [geracao] {
            if (g_geracaoDaTecla == geracao)
                g_momentoDaTecla.reset();
        },
        Qt::QueuedConnection);

    const bool jaRecusado = m_enterRecusado && ehEnter(tecla);
    m_enterRecusado = false;
    const bool reter = jaRecusado || recusarRajada(tecla) || tecladoSobDialogo(tecla) || tabNaCerca(tecla);
    if (reter) {
        m_retidas.insert(tecla.key());
        g_momentoDaTecla.reset();
    }
    return reter;
}

PoliticaDeEntrada::Destino PoliticaDeEntrada::destino() const
{
    const QQuickItem *foco = m_janela ? m_janela->activeFocusItem() : nullptr;
    if (!CampoDeLeitura::campoDeTexto(foco) || !foco->isEnabled())
        return Destino::SemCampo;
    if (CampoDeLeitura::retido(foco))
        return Destino::CampoRetido;
    if (foco->property("readOnly").toBool())
        return Destino::SemCampo;
    return CampoDeLeitura::recebeCodigo(foco) ? Destino::CampoDeCodigo : Destino::CampoSemCodigo;
}

void PoliticaDeEntrada::recusar(const QString &texto)
{
    if (m_ui)
        m_ui->alertarComToastFalha(texto);
}

void PoliticaDeEntrada::restaurarCampo()
{
    const Antes antes = std::exchange(m_antes, {});
    QQuickItem *editor = antes.editor;
    const QString texto = editor ? editor->property("text").toString() : QString();
    if (!editor || texto == antes.texto)
        return;
    // Put back by editing, as a clerk would: an assignment would drop a binding of the field's text.
    QMetaObject::invokeMethod(editor, "remove", Q_ARG(int, 0), Q_ARG(int, int(texto.size())));
    QMetaObject::invokeMethod(editor, "insert", Q_ARG(int, 0), Q_ARG(QString, antes.texto));
    editor->setProperty("cursorPosition", antes.cursor);
}

bool PoliticaDeEntrada::recusarRajada(const QKeyEvent &tecla)
{
    const auto agora = qint64(tecla.timestamp());
    // A clock that went back (another source of events) starts afresh.
    const bool naRajada
        = m_ultimaTecla && agora - *m_ultimaTecla >= 0 && agora - *m_ultimaTecla < MedidorLeituraUnit::limitePadraoMs;
    if (soModificador(tecla))
        return false;
    const Destino onde = destino();
    const auto fimDaCorrida = [this] {
        m_ultimaTecla.reset();
        m_caracteres = 0;
    };
    if (tecla.isAutoRepeat() || (tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        || onde == Destino::CampoDeCodigo || onde == Destino::CampoRetido) {
        // A held field answers for what reaches it: it sounds the alert with its reason itself.
        fimDaCorrida();
        m_antes = {};
        return false;
    }
    if (ehEnter(tecla)) {
        const bool leitura = naRajada && m_caracteres > 0;
        fimDaCorrida();
        if (!leitura) {
            m_antes = {};
            return false;
        }
        if (onde == Destino::CampoSemCodigo)
            restaurarCampo();
        // Where the screen's unit field is held by a send, that is why the scan was not read.
        QQuickItem *origem = m_janela->activeFocusItem() ? m_janela->activeFocusItem() : m_janela->contentItem();
        const QQuickItem *campo = CampoDeLeitura::maisProximo(origem);
        const bool envioFora = campo && CampoDeLeitura::retido(campo);
        recusar(envioFora ? textoAguardeEnvio() : textoLeituraSemCampo());
        return true;
    }
    if (!digita(tecla)) {
        fimDaCorrida();
        m_antes = {};
        return false;
    }
    if (!naRajada) {
        m_caracteres = 0;
        m_antes = {};
        if (onde == Destino::CampoSemCodigo) {
            QQuickItem *editor = m_janela->activeFocusItem();
            m_antes = {editor, editor->property("text").toString(), editor->property("cursorPosition").toInt()};
        }
    }
    m_ultimaTecla = agora;
    ++m_caracteres;
    // In a text field a character is the field's until its run turns out a scan. Elsewhere letters and digits
    // do nothing on a list or a button but start a plain list's search, which would turn a scan's first
    // character into a silent change of choice; a space presses a button or opens a list, unless it comes
    // inside a scan.
    if (onde == Destino::CampoSemCodigo)
        return false;
    return naRajada || tecla.key() != Qt::Key_Space;
}

bool PoliticaDeEntrada::tecladoSobDialogo(const QKeyEvent &tecla) const
{
    QQuickItem *dialogo = popupAberto(m_janela, Popup::Dialogo);
    if (!dialogo)
        return false;
    const QQuickItem *foco = m_janela->activeFocusItem();
    if (ehTab(tecla) && !(tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Tab goes round the dialog's own buttons, from the screen beneath too.
        passarFoco(dialogo, tecla.key() == Qt::Key_Tab && !(tecla.modifiers() & Qt::ShiftModifier));
        return true;
    }
    if (foco && dentroDe(foco, overlayDe(m_janela)))
        return false;
    // Beneath the dialog only the field a scanner types into gets a key: its codes wait their turn there.
    return !foco || !CampoDeLeitura::contem(foco);
}

bool PoliticaDeEntrada::tabNaCerca(const QKeyEvent &tecla) const
{
    CercaDeFoco *cerca = CercaDeFoco::ativaEm(m_janela);
    if (!cerca || !ehTab(tecla) || (tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (popupAberto(m_janela, Popup::Modal) || dentroDe(m_janela->activeFocusItem(), overlayDe(m_janela)))
        return false;
    cerca->passar(tecla.key() == Qt::Key_Tab && !(tecla.modifiers() & Qt::ShiftModifier));
    return true;
}

bool PoliticaDeEntrada::filtrarPressao(QObject *, QPointerEvent &evento)
{
    // A press is no key: what it changes is not timed as typed.
    g_momentoDaTecla.reset();
    switch (evento.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
        m_engolindo = PressaoUnica::mesmaPressao(m_janela, evento);
        if (m_engolindo)
            return true;
        PressaoUnica::esquecer();
        // The clerk typing in a field, for the press to leave there.
        QQuickItem *foco = m_janela->activeFocusItem();
        m_digitando = destino() == Destino::CampoSemCodigo ? foco : nullptr;
        return false;
    }
    case QEvent::MouseButtonDblClick:
        return m_engolindo;
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        return m_engolindo;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        if (m_engolindo) {
            m_engolindo = false;
            return true;
        }
        // What the press landed on is known now, and what it does is done once the release is delivered.
        auto *pressionado = evento.points().isEmpty()
            ? nullptr
            : qobject_cast<QQuickItem *>(evento.exclusiveGrabber(evento.points().constFirst()));
        // The items around it too: a press may take away what it landed on (a card that gives way to its form).
        QList<QPointer<QQuickItem>> onde;
        for (QQuickItem *item = pressionado; item; item = item->parentItem())
            onde << item;
        QPointer<QQuickItem> digitando = m_digitando;
        m_digitando = nullptr;
        QMetaObject::invokeMethod(
            this,
            [this, onde, digitando] {
                const auto vivo = std::find_if(onde.begin(), onde.end(), [this](const QPointer<QQuickItem> &item) {
                    return !item.isNull() && item->window() == m_janela && item->isVisible();
                });
                if (vivo != onde.end())
                    tecladoDepoisDaPressao(*vivo, digitando);
            },
            Qt::QueuedConnection);
        return false;
    }
    default:
        return false;
    }
}

void PoliticaDeEntrada::tecladoDepoisDaPressao(QQuickItem *pressionado, QQuickItem *digitando)
{
    if (!pressionado || !m_janela || pressionado->window() != m_janela || CampoDeLeitura::contem(pressionado))
        return;
    // A tap into a text field is the clerk's choice of field; a list or a dialog open has the keyboard for a
    // reason of its own; an open menu keeps it on what was tapped there; and a page leaving or covered is not
    // where the clerk reads.
    const CercaDeFoco *cerca = CercaDeFoco::ativaEm(m_janela);
    if (!CampoDeLeitura::tecladoLivre(pressionado) || popupAberto(m_janela)
        || (cerca && cerca->dentroDaArea(pressionado)) || !CampoDeLeitura::naPaginaAtiva(pressionado))
        return;
    // The clerk was typing in a field and ticked something beside it (a check box, a switch): the keyboard stays
    // there. A button that acts leaves the clerk reading.
    const bool marcou = pressionado->property("checkable").toBool();
    if (marcou && digitando && digitando->isVisible() && digitando->isEnabled()
        && CampoDeLeitura::naPaginaAtiva(digitando)) {
        if (!digitando->hasActiveFocus() && CampoDeLeitura::tecladoLivre(m_janela->activeFocusItem()))
            digitando->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    if (!CampoDeLeitura::tecladoLivre(m_janela->activeFocusItem()))
        return;
    if (QQuickItem *campo = CampoDeLeitura::maisProximo(pressionado); campo && CampoDeLeitura::naPaginaAtiva(campo))
        campo->forceActiveFocus(Qt::OtherFocusReason);
}

} // namespace dromik

#include "moc_politica_de_entrada.cpp"
