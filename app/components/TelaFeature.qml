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
    // The lookup sheet over the page's own colour instead of white (the bay receiving screens).
    property bool consultaNoFundoDaPagina: false
    default property alias conteudo: corpo.data

    function voltar() {
        if (sidebar.opened)
            sidebar.close()
        else
            UiPort.voltar()
    }

    Keys.onEscapePressed: voltar()
    Keys.onBackPressed: voltar()

    Page {
        anchors.fill: parent
        focus: true

        header: ToolBar {
            Material.background: AppTheme.color
            Material.foreground: "white"
            height: 56

            RowLayout {
                anchors.fill: parent
                spacing: 0
                // Clear of the flavor ribbon across the corner.
                Item { implicitWidth: tela.ribbonClearance }
                ToolButton {
                    objectName: "voltar"
                    contentItem: Icon { name: "arrow_back"; color: "white" }
                    onClicked: UiPort.voltar()
                    Accessible.name: L.t("Voltar", "Volver", "Back")
                }
                ToolButton {
                    objectName: "abrirMenu"
                    contentItem: Icon { name: "menu"; color: "white" }
                    onClicked: sidebar.open()
                    Accessible.name: L.t("Abrir menu lateral", "Abrir menú lateral", "Open side menu")
                }
                Item { Layout.fillWidth: true }
                ToolButton {
                    objectName: "consultarUnit"
                    contentItem: Icon { name: "my_location"; color: "white" }
                    onClicked: consultaUnit.open()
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
    Sidebar {
        id: sidebar
    }

    ConsultaUnitSheet {
        id: consultaUnit
        fundoDaPagina: tela.consultaNoFundoDaPagina
    }
}
