// The searchable drop-down's dialog form, for review. Not shipped.
DropdownGallery {
    formaDialogo: true
}
