// The "Create" tab: a deck generated on a topic, or one made card by card.
export { CreateTab } from "./CreateTab";
