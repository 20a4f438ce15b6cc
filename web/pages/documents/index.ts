// What other folders may use of the documents pages: the list and the detail, for the route table.
export { default } from "./DocumentsPage";
export { default as DocumentPage } from "./DocumentPage";
