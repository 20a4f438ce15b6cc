// The modal dialog every screen shares, its in-page questions and notices, and its focus rules.
export { ModalDialog, type ModalDialogProps } from "./ModalDialog";
export { ConfirmDialog, type ConfirmDialogProps } from "./ConfirmDialog";
export { useConfirm, type Confirm } from "./useConfirm";
export { useModalFocus } from "./useModalFocus";
export { TitledDialog, type TitledDialogProps } from "./TitledDialog";
export { useMenuKeys } from "./useMenuKeys";
