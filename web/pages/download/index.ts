// What other folders may use of the download page: the route component, for the route table.
export { default } from "./DownloadPage";
