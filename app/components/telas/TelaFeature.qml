pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// The frame of every feature screen: the flavor ribbon, an app bar in the flavor colour with the back arrow,
// the side menu button, the centred title and the location icon that opens the unit lookup sheet, and the
// page in the flavor colour lightened by 20. Escape goes back like the arrow, or closes the side menu when it
// is open (dialogs take Escape themselves, see FocoNaTelaDialog). The screen's own items fill the page below
// the app bar.
FlavorBanner {
    id: tela

    property string titulo
    // The app bar's colour; the page below is the theme's.
    property color cor: AppTheme.color
    // Off: no side menu button (pages pushed over a screen that keep the clerk on their way back, a screen
    // opened with nobody logged in, whose menu would have nothing to offer).
    property bool comMenuLateral: true
    // The lookup sheet over the page's own colour instead of white (the bay receiving screens).
    property bool consultaNoFundoDaPagina: false
    // Off: the location icon is shown but opens nothing (the consolidation wizard).
    property bool consultaUnitAtiva: true
    // The icon of that button (a screen whose button opens nothing may show another).
    property string iconeConsulta: "my_location"
    // The runner of the screen's sends: while one is out, every field and list of the page is held (Envio).
    property AcaoOcupada envio: null
    Envio.acao: envio
    // A screen that may refuse to be left sets this, answers saidaPedida and calls sairConfirmado() on yes;
    // the back arrow, Escape and the side menu's items all ask.
    property bool perguntarAntesDeSair: false
    property var acaoDeSaida: null
    signal saidaPedida()
    default property alias conteudo: corpo.data
    // The side menu and the lookup sheet are made at their first opening and then kept: the clerk seldom
    // opens them, and together they cost a good part of a page's first frame.
    property Sidebar sidebar: null
    property ConsultaUnitSheet consultaUnit: null

    function voltar() {
        if (sidebar && sidebar.opened)
            sidebar.close()
        else
            sairPor(() => UiPort.voltar())
    }

    function sairPor(acao) {
        // Codes read and not yet sent are asked about first (LeiturasAoSair).
        if (!leiturasAoSair.podeSair()) {
            acaoDeSaida = acao
            return
        }
        seguirSaida(acao)
    }

    function seguirSaida(acao) {
        if (!perguntarAntesDeSair) {
            acao()
            return
        }
        acaoDeSaida = acao
        saidaPedida()
    }

    function sairConfirmado() {
        const acao = acaoDeSaida
        acaoDeSaida = null
        if (acao)
            acao()
    }

    function abrirMenuLateral() {
        if (!sidebar)
            sidebar = fabricaSidebar.createObject(tela) as Sidebar
        sidebar.open()
    }

    function abrirConsultaUnit() {
        if (!consultaUnit)
            consultaUnit = fabricaConsultaUnit.createObject(tela) as ConsultaUnitSheet
        consultaUnit.open()
    }

    LeiturasAoSair {
        id: leiturasAoSair
        tela: tela
        onSaidaConfirmada: {
            const acao = tela.acaoDeSaida
            tela.acaoDeSaida = null
            if (acao)
                tela.seguirSaida(acao)
        }
    }

    Keys.onEscapePressed: voltar()
    Keys.onBackPressed: voltar()

    Page {
        anchors.fill: parent
        focus: true

        header: ToolBar {
            Material.background: tela.cor
            Material.foreground: "white"
            height: 56

            RowLayout {
                anchors.fill: parent
                spacing: 0
                // Clear of the flavor ribbon across the corner.
                Item { implicitWidth: tela.comFaixa ? tela.ribbonClearance : 0 }
                ToolButton {
                    objectName: "voltar"
                    contentItem: Icon { name: "arrow_back"; color: "white" }
                    onClicked: tela.sairPor(() => UiPort.voltar())
                    Accessible.name: L.t("Voltar", "Volver", "Back")
                }
                ToolButton {
                    objectName: "abrirMenu"
                    visible: tela.comMenuLateral
                    contentItem: Icon { name: "menu"; color: "white" }
                    onClicked: tela.abrirMenuLateral()
                    Accessible.name: L.t("Abrir menu lateral", "Abrir menú lateral", "Open side menu")
                }
                Item { Layout.fillWidth: true }
                ToolButton {
                    objectName: "consultarUnit"
                    contentItem: Icon { name: tela.iconeConsulta; color: "white" }
                    onClicked: if (tela.consultaUnitAtiva) tela.abrirConsultaUnit()
                    Accessible.name: L.t("Consultar unit", "Consultar unit", "Look up unit")
                }
            }

            // Centred on the whole bar, whatever the buttons on either side take. In a narrow window a long
            // title gets smaller and then wraps onto a second line, rather than being cut.
            Label {
                objectName: "tituloTela"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 2 * 140)
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                text: tela.titulo
                color: "white"
                font.pixelSize: 20
                font.weight: Font.Medium
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 15
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        background: Rectangle { color: AppTheme.background }

        Item {
            id: corpo
            anchors.fill: parent
        }
    }

    // Over the whole screen, the app bar included, as a drawer slides over it.
    Component {
        id: fabricaSidebar

        Sidebar {
            onSaidaEscolhida: acao => tela.sairPor(acao)
        }
    }

    Component {
        id: fabricaConsultaUnit

        ConsultaUnitSheet {
            parent: tela
            fundoDaPagina: tela.consultaNoFundoDaPagina
        }
    }
}
