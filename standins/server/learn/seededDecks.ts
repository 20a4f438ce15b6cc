// The community decks every fresh stand-in lists, published by nobody who can remove them.

export interface SeededDeck {
  id: string;
  title: string;
  tag: string;
  description: string;
  questions: Record<string, unknown>[];
}

const short = (prompt: string, answer: string, topic: string) => ({ kind: "short", prompt, answer, topic });
const mcq = (prompt: string, options: string[], answer: number, topic: string) => ({ kind: "mcq", prompt, options, answer, topic });
const numeric = (prompt: string, answer: number, tolerance: number, topic: string) => ({ kind: "numeric", prompt, answer, tolerance, topic });

export const seededDecks: readonly SeededDeck[] = [
  {
    id: "mk-portuguese-travel",
    title: "Portuguese for Travellers",
    tag: "languages",
    description: "Phrases for airports, cafés and asking the way in Portuguese.",
    questions: [
      short("“good morning” in Portuguese", "bom dia", "greetings"),
      short("“thank you” in Portuguese (said by a man)", "obrigado", "greetings"),
      short("“the bill, please” in Portuguese", "a conta, por favor", "café"),
      short("“where is…?” in Portuguese", "onde fica", "directions"),
      mcq("Which word means “coffee”?", ["chá", "café", "leite", "água"], 1, "café"),
      mcq("“left” in Portuguese is…", ["direita", "esquerda", "frente", "atrás"], 1, "directions"),
    ],
  },
  {
    id: "mk-solar-system",
    title: "The Solar System",
    tag: "astronomy",
    description: "Planets, moons and distances for curious stargazers.",
    questions: [
      mcq("Which planet has the most moons known?", ["Earth", "Mars", "Saturn", "Mercury"], 2, "planets"),
      short("Name of Earth's natural satellite?", "the moon", "moons"),
      numeric("How many planets orbit the Sun?", 8, 0, "planets"),
      numeric("Minutes for sunlight to reach Earth (within 1)?", 8, 1, "distances"),
      mcq("Which planet spins on its side?", ["Uranus", "Venus", "Jupiter", "Neptune"], 0, "planets"),
    ],
  },
  {
    id: "mk-first-aid",
    title: "First Aid Essentials",
    tag: "health",
    description: "What to do in the first minutes of an emergency.",
    questions: [
      numeric("Chest compressions per minute in adult CPR (within 10)?", 110, 10, "cpr"),
      numeric("Compressions before two rescue breaths?", 30, 0, "cpr"),
      mcq("Cool a burn under running water for at least…", ["1 minute", "5 minutes", "20 minutes", "1 hour"], 2, "burns"),
      short("Position for an unconscious person who is breathing (two words)?", "recovery position", "positions"),
      mcq("For a nosebleed, lean the head…", ["back", "forward", "sideways", "not at all"], 1, "bleeding"),
    ],
  },
];
