// The fixed skill taxonomy: twenty categories in their order, each with its skills in order. A name
// that stands in two categories is one skill.

export interface SkillCategory {
  name: string;
  key: string;
  color: string;
  children: readonly string[];
}

export const SKILL_CATEGORIES: readonly SkillCategory[] = [
  {
    name: "Physical",
    key: "cat_physical",
    color: "#c4b5fd",
    children: [
      "Strength", "Endurance", "Agility", "Flexibility", "Balance", "Coordination", "Speed", "Precision",
      "Health Awareness", "Nutrition Knowledge", "Exercise & Fitness", "Body Mechanics", "Recovery & Rest",
      "Manual Dexterity", "Fine Motor Skills", "Gross Motor Skills",
    ],
  },
  {
    name: "Emotional",
    key: "cat_emotional",
    color: "#f9a8d4",
    children: [
      "Self-Awareness", "Self-Regulation", "Empathy", "Compassion", "Emotional Regulation", "Stress Management",
      "Resilience", "Mindfulness", "Emotional Expression", "Emotional Intelligence", "Gratitude", "Forgiveness",
      "Patience", "Optimism", "Coping Strategies", "Mood Regulation",
    ],
  },
  {
    name: "Cognitive",
    key: "cat_cognitive",
    color: "#93c5fd",
    children: [
      "Critical Thinking", "Analytical Thinking", "Problem Solving", "Decision Making", "Learning Ability", "Memory",
      "Attention", "Concentration", "Systems Thinking", "Pattern Recognition", "Abstract Reasoning",
      "Logical Reasoning", "Spatial Reasoning", "Numerical Reasoning", "Metacognition", "Creativity", "Curiosity",
      "Information Processing", "Judgment", "Planning", "Strategy",
    ],
  },
  {
    name: "Creative",
    key: "cat_creative",
    color: "#6ee7b7",
    children: [
      "Artistic Expression", "Visual Arts", "Music", "Dance", "Theater", "Writing", "Poetry", "Storytelling",
      "Innovation", "Design Thinking", "Craftsmanship", "Improvisation", "Aesthetic Sense", "Imagination",
      "Originality", "Artistic Technique", "Creative Problem Solving",
    ],
  },
  {
    name: "Social",
    key: "cat_social",
    color: "#fbbf24",
    children: [
      "Collaboration", "Teamwork", "Leadership", "Followership", "Conflict Resolution", "Negotiation",
      "Communication", "Active Listening", "Persuasion", "Influence", "Networking", "Social Awareness",
      "Cultural Sensitivity", "Cross-cultural Communication", "Diplomacy", "Mediation", "Building Relationships",
      "Social Etiquette", "Community Building", "Mentoring", "Teaching", "Public Speaking",
    ],
  },
  {
    name: "Linguistic",
    key: "cat_linguistic",
    color: "#86efac",
    children: [
      "Native Language Mastery", "Multilingualism", "Reading", "Writing", "Speaking", "Listening Comprehension",
      "Translation", "Interpretation", "Grammar", "Vocabulary", "Pronunciation", "Language Learning",
      "Sign Language", "Non-verbal Communication", "Rhetoric", "Dialect Understanding",
    ],
  },
  {
    name: "Technological",
    key: "cat_technological",
    color: "#a5b4fc",
    children: [
      "Digital Literacy", "Computer Skills", "Programming", "Technical Skills", "Data Fluency", "Data Analysis",
      "AI Understanding", "Machine Learning", "Cybersecurity Awareness", "Software Proficiency", "Hardware Knowledge",
      "Internet Navigation", "Social Media Literacy", "Digital Communication", "Automation Understanding",
      "Tech Troubleshooting",
    ],
  },
  {
    name: "Survival & Wilderness",
    key: "cat_survival_wilderness",
    color: "#fb923c",
    children: [
      "Shelter Building", "Fire Making", "Water Procurement", "Food Foraging", "Hunting", "Fishing", "Trapping",
      "Navigation", "Orienteering", "Weather Prediction", "First Aid", "Wilderness Medicine", "Tool Making",
      "Knot Tying", "Tracking", "Camouflage", "Risk Assessment", "Emergency Response",
    ],
  },
  {
    name: "Practical & Domestic",
    key: "cat_practical_domestic",
    color: "#f472b6",
    children: [
      "Cooking", "Food Preservation", "Cleaning", "Organization", "Home Maintenance", "Repair Skills", "Sewing",
      "Textile Work", "Gardening", "Childcare", "Elder Care", "Budgeting", "Shopping", "Time Management",
      "Household Planning", "Resource Management",
    ],
  },
  {
    name: "Economic & Financial",
    key: "cat_economic_financial",
    color: "#34d399",
    children: [
      "Financial Literacy", "Budgeting", "Saving", "Investing", "Trading", "Entrepreneurship", "Business Management",
      "Market Analysis", "Negotiation", "Bargaining", "Resource Allocation", "Economic Understanding", "Accounting",
      "Tax Knowledge", "Credit Management", "Wealth Building",
    ],
  },
  {
    name: "Professional & Vocational",
    key: "cat_professional_vocational",
    color: "#60a5fa",
    children: [
      "Trade Skills", "Craftsmanship", "Technical Expertise", "Professional Ethics", "Workplace Communication",
      "Project Management", "Time Management", "Quality Control", "Safety Protocols", "Industry Knowledge",
      "Skill Specialization", "Continuous Learning", "Professional Development", "Networking", "Career Planning",
    ],
  },
  {
    name: "Environmental & Nature",
    key: "cat_environmental_nature",
    color: "#4ade80",
    children: [
      "Ecology Knowledge", "Conservation", "Sustainability", "Agriculture", "Animal Husbandry", "Plant Identification",
      "Animal Behavior", "Weather Patterns", "Seasonal Awareness", "Natural Resource Management",
      "Environmental Stewardship", "Permaculture", "Biodiversity Understanding",
    ],
  },
  {
    name: "Spiritual & Religious",
    key: "cat_spiritual_religious",
    color: "#a78bfa",
    children: [
      "Meditation", "Prayer", "Ritual Practice", "Philosophical Inquiry", "Moral Reasoning", "Ethical Decision Making",
      "Contemplation", "Spiritual Discipline", "Religious Literacy", "Sacred Text Study", "Community Service",
      "Compassionate Action", "Transcendence",
    ],
  },
  {
    name: "Cultural & Traditional",
    key: "cat_cultural_traditional",
    color: "#f87171",
    children: [
      "Cultural Knowledge", "Traditional Practices", "Heritage Preservation", "Folklore", "Traditional Medicine",
      "Ceremonial Skills", "Ancestral Wisdom", "Cultural Expression", "Traditional Crafts", "Cultural Adaptation",
      "Intercultural Competence",
    ],
  },
  {
    name: "Interpersonal & Relationship",
    key: "cat_interpersonal_relationship",
    color: "#38bdf8",
    children: [
      "Intimacy", "Romantic Relationships", "Friendship", "Family Dynamics", "Parenting", "Elder Respect",
      "Boundary Setting", "Trust Building", "Vulnerability", "Support Giving", "Support Receiving",
      "Relationship Maintenance", "Conflict Management",
    ],
  },
  {
    name: "Self-Care & Wellness",
    key: "cat_self_care_wellness",
    color: "#e879f9",
    children: [
      "Personal Hygiene", "Sleep Management", "Stress Reduction", "Relaxation Techniques", "Self-Compassion",
      "Self-Reflection", "Goal Setting", "Personal Growth", "Work-Life Balance", "Leisure Activities",
      "Hobby Development", "Self-Discipline",
    ],
  },
  {
    name: "Navigation & Spatial",
    key: "cat_navigation_spatial",
    color: "#22d3ee",
    children: [
      "Map Reading", "Compass Use", "GPS Navigation", "Spatial Awareness", "Direction Sense", "Route Planning",
      "Landmark Recognition", "Urban Navigation", "Rural Navigation", "Celestial Navigation",
    ],
  },
  {
    name: "Adaptation & Resilience",
    key: "cat_adaptation_resilience",
    color: "#fb7185",
    children: [
      "Change Management", "Flexibility", "Adaptability", "Resilience", "Crisis Management", "Resourcefulness",
      "Improvisation", "Learning from Failure", "Persistence", "Grit",
    ],
  },
  {
    name: "Teaching & Knowledge",
    key: "cat_teaching_knowledge",
    color: "#fde68a",
    children: [
      "Pedagogy", "Instructional Design", "Knowledge Sharing", "Mentoring", "Coaching", "Explanation Skills",
      "Patience in Teaching", "Adaptive Teaching", "Assessment",
    ],
  },
  {
    name: "Entertainment & Recreation",
    key: "cat_entertainment_recreation",
    color: "#c084fc",
    children: [
      "Games & Sports", "Humor", "Entertainment Creation", "Performance", "Recreational Activities",
      "Leisure Planning", "Social Recreation",
    ],
  },
];

/** The category a skill name first stands in, or none for a name the taxonomy lacks. */
export function categoryOfSkill(name: string): SkillCategory | undefined {
  return SKILL_CATEGORIES.find((category) => category.children.includes(name));
}

export function categoryNamed(name: string): SkillCategory | undefined {
  return SKILL_CATEGORIES.find((category) => category.name === name);
}
