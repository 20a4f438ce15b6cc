// What the assistant may read when spoken to: the desktop's context sources, or the phone's own.
export { DataAccessSection } from "./DataAccessSection";
