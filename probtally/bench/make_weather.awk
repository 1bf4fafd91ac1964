# Writes a deterministic weather file: a header of COLUMNS titles (the class "Play" last), then
# RECORDS records. Column j draws from 3 + j values, the class from three; a fixed linear
# congruential generator makes every run write the same bytes.
#   awk -v RECORDS=100000 -v COLUMNS=10 -f make_weather.awk > weather.csv
function draw(n) {
  state = (state * 1103515245 + 12345) % 2147483648
  return int(state / 65536) % n
}
BEGIN {
  state = 1
  split("Sunny Overcast Rainy Foggy Windy Humid Calm Stormy Misty Clear Hazy Snowy", words, " ")
  header = ""
  for (j = 1; j < COLUMNS; j++) header = header "Attribute" j ","
  print header "Play"
  for (r = 1; r <= RECORDS; r++) {
    line = ""
    for (j = 1; j < COLUMNS; j++) line = line words[1 + draw(3 + j)] j ","
    print line (draw(3) == 0 ? "yes" : (draw(2) == 0 ? "no" : "maybe"))
  }
}
