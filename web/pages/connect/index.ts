// What other folders may use of the connections pages: the route components, for the route table.
export { ConnectPage as default } from "./ConnectPage";
export { default as ConnectReturnPage } from "./ConnectReturnPage";
