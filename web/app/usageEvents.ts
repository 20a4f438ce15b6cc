// Where the layout's usage events go. The analytics sender plugs in here by re-exporting its `track`;
// until it does, the layout records nothing and sends nothing.

export type Track = (name: string, properties?: Readonly<Record<string, string>>) => void;

export const track: Track | undefined = undefined;
