// Start-up as the rest of the frame sees it: what runs once when the page's script loads, and the page
// shell's head it hands to the rendered tree.
export { startUp } from "./startUp";
export type { ShellHead } from "./shellHead";
