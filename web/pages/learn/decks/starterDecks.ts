// The three decks a first visit starts with, and that "Restore starter decks" brings back.
import type { LearnDeck, LearnQuestion } from "../learnTypes";
import { choice, number, text } from "./questionBuilders";
import { freshCard } from "../schedule";

interface FixedDeck {
  id: string;
  title: string;
  subtitle: string;
  questions: LearnQuestion[];
}

export const starterDeckSources: readonly FixedDeck[] = [
  {
    id: "seed-spanish-101",
    title: "Spanish — Everyday Words",
    subtitle: "EN → ES · vocabulary",
    questions: [
      text("es-hello", "“hello” in Spanish", "hola", "greetings", ["¡hola!"]),
      text("es-thanks", "“thank you” in Spanish", "gracias", "greetings"),
      text("es-please", "“please” in Spanish", "por favor", "greetings"),
      text("es-water", "“water” in Spanish", "agua", "food & drink", ["el agua"]),
      text("es-bread", "“bread” in Spanish", "pan", "food & drink", ["el pan"]),
      text("es-house", "“house” in Spanish", "casa", "home", ["la casa"]),
      text("es-friend", "“friend” in Spanish (m.)", "amigo", "people", ["el amigo"]),
      text("es-good", "“good” in Spanish (m. sing.)", "bueno", "adjectives"),
      choice("es-cat", "Which word means “cat”?", ["perro", "gato", "pájaro", "pez"], 1, "animals"),
      choice("es-numbers", "“seven” in Spanish is…", ["seis", "siete", "ocho", "nueve"], 1, "numbers"),
    ],
  },
  {
    id: "seed-general-knowledge",
    title: "General Knowledge",
    subtitle: "mixed trivia",
    questions: [
      choice("gk-capital-fr", "Capital of France?", ["Lyon", "Marseille", "Paris", "Nice"], 2, "geography"),
      text("gk-capital-jp", "Capital of Japan?", "tokyo", "geography"),
      choice("gk-planet", "Largest planet in the solar system?", ["Earth", "Saturn", "Jupiter", "Neptune"], 2, "science"),
      number("gk-speed-light", "Speed of light in vacuum, in km/s (within 1000):", 299792, 1000, "science"),
      number("gk-continents", "How many continents are there?", 7, 0, "geography"),
      text("gk-shakespeare", "Who wrote “Romeo and Juliet”? (surname)", "shakespeare", "literature", [
        "william shakespeare",
      ]),
      text("gk-water-formula", "Chemical formula for water?", "h2o", "science"),
      number("gk-elements", "How many elements are in the periodic table? (within 2)", 118, 2, "science"),
    ],
  },
  {
    id: "seed-world-capitals",
    title: "World Capitals",
    subtitle: "country → capital",
    questions: [
      text("cap-ca", "Capital of Canada?", "ottawa", "americas"),
      text("cap-au", "Capital of Australia?", "canberra", "oceania"),
      text("cap-br", "Capital of Brazil?", "brasilia", "americas", ["brasília"]),
      text("cap-eg", "Capital of Egypt?", "cairo", "africa"),
      text("cap-de", "Capital of Germany?", "berlin", "europe"),
      choice("cap-ng", "Capital of Nigeria?", ["Lagos", "Abuja", "Kano", "Ibadan"], 1, "africa"),
      choice("cap-tr", "Capital of Turkey?", ["Istanbul", "Izmir", "Ankara", "Bursa"], 2, "europe"),
    ],
  },
];



export function starterDecks(nowMs: number): LearnDeck[] {
  return starterDeckSources.map((source) => ({
    id: source.id,
    title: source.title,
    subtitle: source.subtitle,
    seeded: true,
    createdAt: nowMs,
    cards: source.questions.map((question) => freshCard(question, nowMs)),
  }));
}
