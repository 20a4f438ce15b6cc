// Where the layout's usage events go: the analytics sender's `track`, handed to the pieces that record.
import { track, type EventProperties } from "../../analytics";

export type Track = (name: string, properties?: EventProperties) => void;

export { track };
