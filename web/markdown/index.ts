// What other folders may use of the Markdown view.
export { Markdown } from "./Markdown";
