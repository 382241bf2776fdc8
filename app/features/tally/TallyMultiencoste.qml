import Dromik
import Dromik.Tally

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "TallyMultiencoste"
    codigo: "tela-tally-multiencoste"
}
