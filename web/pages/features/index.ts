// What other folders may use of the feature pages: their route components, for the route table.
export { default as MemoryPage } from "./MemoryPage";
export { default as ToolsPage } from "./ToolsPage";
