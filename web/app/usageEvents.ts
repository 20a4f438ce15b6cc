// Where the layout's usage events go: the analytics sender's `track`.
import { track as sendEvent } from "../analytics";

export type Track = (name: string, properties?: Readonly<Record<string, string>>) => void;

export const track: Track | undefined = sendEvent;
