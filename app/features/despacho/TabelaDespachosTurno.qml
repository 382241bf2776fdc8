pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik
import Dromik.Despacho

// The dispatches of the list, one row each in the server's order, nine columns scrolling sideways when the
// card is narrower than the table. A dispatch out of sequence carries an orange mark after its lot.
Flickable {
    id: tabela

    property LinhasTabela linhas

    readonly property list<string> titulos: [
        L.t("N°", "N°", "No."),
        L.t("Hora", "Hora", "Time"),
        L.t("Por./Tier/Seq.", "Bod./Cam./Sec.", "Hold/Tier/Seq."),
        L.t("Remessa", "Entrega", "Shipment"),
        L.t("Lote", "Lote", "Batch"),
        "Un.",
        L.t("Origem", "Origen", "Origin"),
        L.t("Caminhão", "Camión", "Truck"),
        L.t("Estado", "Estado", "Status")
    ]
    readonly property list<real> larguras: [64, 60, 136, 104, 140, 48, 130, 190, 110]
    readonly property int colunaLote: 4
    readonly property string textoFora: L.t("fora", "fuera", "out")
    readonly property real larguraTabela: somaAte(larguras.length)
    readonly property color corDivisor: Material.theme === Material.Dark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.12)

    // The width of the columns before `coluna`.
    function somaAte(coluna: int): real {
        let soma = 0
        for (let i = 0; i < coluna; ++i)
            soma += larguras[i]
        return soma
    }

    function juntar(textos: list<string>): string {
        let texto = ""
        for (let i = 0; i < textos.length; ++i)
            texto += (i > 0 ? ", " : "") + textos[i]
        return texto
    }

    objectName: "tabelaDespachos"
    implicitHeight: conteudo.implicitHeight + 12
    contentWidth: Math.max(width, larguraTabela)
    contentHeight: conteudo.implicitHeight
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    // Always shown while the table is wider than the card: the clerk sees there is more to the right.
    ScrollBar.horizontal: ScrollBar {
        policy: tabela.larguraTabela > tabela.width ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    }

    Column {
        id: conteudo
        width: tabela.contentWidth

        Row {
            height: 40
            Repeater {
                model: tabela.titulos
                Label {
                    required property string modelData
                    required property int index
                    width: tabela.larguras[index]
                    height: 40
                    leftPadding: 8
                    rightPadding: 8
                    verticalAlignment: Text.AlignVCenter
                    text: modelData
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                    Accessible.role: Accessible.ColumnHeader
                    Accessible.name: text
                }
            }
        }

        Repeater {
            model: tabela.linhas

            Column {
                id: linha
                required property list<string> celulas
                required property bool marcada

                Rectangle {
                    width: tabela.larguraTabela
                    height: 1
                    color: tabela.corDivisor
                }

                Row {
                    height: 40
                    Accessible.role: Accessible.Row
                    Accessible.name: tabela.juntar(linha.celulas) + (linha.marcada ? ", " + tabela.textoFora : "")

                    Repeater {
                        model: linha.celulas
                        Item {
                            id: celula
                            required property string modelData
                            required property int index
                            width: tabela.larguras[index]
                            height: 40

                            Row {
                                anchors.verticalCenter: parent.verticalCenter
                                leftPadding: 8
                                spacing: 6
                                Label {
                                    text: celula.modelData
                                    Accessible.ignored: true
                                }
                                Label {
                                    visible: linha.marcada && celula.index === tabela.colunaLote
                                    text: tabela.textoFora
                                    color: ScreenColors.warning
                                    font.weight: Font.Medium
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
