// What goes with the next message: an attached file or a still from the camera or the screen.
export { AttachmentChip } from "./AttachmentChip";
export { canCaptureDisplay } from "./browserStill";
export { useAttachments } from "./useAttachments";
