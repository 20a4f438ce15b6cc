// Listening in on a meeting: its capture, its transcript and saving it as a document.
export { MeetingChip } from "./MeetingChip";
export { useMeeting } from "./useMeeting";
