// How the events page shows an event: its name's colour and its properties cut to one line.

export function eventNameClass(name: string): string {
  if (name === "message_sent") return "text-emerald-400";
  if (name === "chat_started") return "text-sky-400";
  if (name.startsWith("cta_")) return "text-amber-400";
  return "text-zinc-400";
}

const kPropertiesLength = 60;

export function propertiesText(properties: Record<string, unknown>): string {
  const text = JSON.stringify(properties);
  return text.length > kPropertiesLength ? `${text.slice(0, kPropertiesLength)}...` : text;
}
