// The document panel a reply opens, with its Markdown and its copy button.
export { DocumentPanel } from "./DocumentPanel";
export { useCopyFlag } from "./useCopyFlag";
